/*
 * Collects instruments and market groups, possibly from several providers, in one modal run. All
 * edits go to the copies m_chosenAssets and m_chosenGroups; OnOK alone writes them to the caller's
 * sets, which must outlive the dialog. Changing the provider replaces the page and the group list
 * but keeps what is chosen. m_groupsUsedLast decides which of the two sources AddSelected reads.
 * Rows are matched to their data by position, so lists and containers have to be filled in the
 * same order.
 */
#include "platform/controls/ChooseManyAssetDlg.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/WindowStyles.h"

#include <list>

namespace {

// The page's place in the template, in dialog units.
const CRect kPageArea{7, 22, 287, 172};

std::wstring AssetText(const Asset& asset)
{
    // The chosen list can mix providers, so the provider's name tells equal tickers apart.
    const std::wstring provider = asset.GetProvider() ? L" (" + asset.GetProvider()->GetName() + L")" : L"";
    return asset.GetShortName() + L" - " + asset.GetLongName() + provider;
}

// Mouse and key messages name the control that gets them, such as the page's search edit, so the
// parents are walked up to find the page. A null window is within nothing.
bool IsWithin(const Wnd* window, const Wnd* ancestor)
{
    for (; window; window = window->GetParent())
        if (window == ancestor)
            return true;
    return false;
}

}   // namespace

ChooseManyAssetDlg::ChooseManyAssetDlg(int mode, std::set<Asset>& assets, std::set<AssetsGroupId>& groups, Wnd* parent)
    : Dialog(kTemplateId, parent), m_mode(mode), m_assets(assets), m_groups(groups), m_chosenAssets(assets),
      m_chosenGroups(groups)
{
}

ChooseManyAssetDlg::~ChooseManyAssetDlg()
{
    // The page's window is a child of this one. It goes first, through its own object, before the
    // dialog's window takes its children down.
    m_page.reset();
    DestroyWindow();
}

bool ChooseManyAssetDlg::Choose(int mode, std::set<Asset>& assets, std::set<AssetsGroupId>& groups, Wnd* parent)
{
    ChooseManyAssetDlg dialog(mode, assets, groups, parent && Wnd::IsWindow(parent->GetSafeHwnd()) ? parent : nullptr);
    return dialog.DoModal() == IDOK;
}

void ChooseManyAssetDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kProviderComboId, m_providerCombo);
    DDX_Control(exchange, kGroupListId, m_groupList);
    DDX_Control(exchange, kChosenListId, m_chosenList);
}

bool ChooseManyAssetDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->GetProviders(m_providers);
    for (const ProviderBase* provider : m_providers)
        m_providerCombo.AddString(provider->GetName());
    if (m_mode != kWithGroups) {
        m_groupList.ShowWindow(SW_HIDE);
        if (Wnd* label = GetDlgItem(kGroupLabelId))
            label->ShowWindow(SW_HIDE);
    }
    FillChosen();
    // Without any provider this does nothing: there is no page, and AddSelected then finds nothing
    // to add.
    SelectProvider(0);
    return true;
}

void ChooseManyAssetDlg::SelectProvider(int index)
{
    if (index < 0 || index >= static_cast<int>(m_providers.size()))
        return;
    m_providerCombo.SetCurSel(index);
    m_provider = m_providers[static_cast<std::size_t>(index)];
    // The old page is gone before the new one is made, so two pages never lie in the same place.
    // If the window cannot be created m_page stays null, which its users here check for.
    m_page.reset();
    m_page = std::make_unique<ChooseAssetBaseDlg>(m_provider);
    if (!m_page->CreatePage(this, MapDialogRect(kPageArea)))
        m_page.reset();
    FillGroups();
    // Refilling the group list dropped its selection, so adding goes back to the page.
    m_groupsUsedLast = false;
}

void ChooseManyAssetDlg::FillGroups()
{
    m_shownGroups.clear();
    m_groupList.ResetContent();
    if (m_mode != kWithGroups || !m_provider)
        return;
    std::vector<Asset> assets;
    m_provider->GetAssets(assets);
    // The set gives each market once and in sorted order. Instruments without a market form no
    // group.
    std::set<std::wstring> markets;
    for (const Asset& asset : assets)
        if (!asset.GetMarket().empty())
            markets.insert(asset.GetMarket());
    for (const std::wstring& market : markets) {
        // Pushed together with the row below, so that a row number is also an index into
        // m_shownGroups.
        m_shownGroups.push_back({m_provider->GetName(), market});
        m_groupList.AddString(m_shownGroups.back().GetDisplayName());
    }
}

void ChooseManyAssetDlg::FillChosen()
{
    // Instruments first, then groups, which the brackets set apart. RemoveSelected counts on this
    // order.
    m_chosenList.ResetContent();
    for (const Asset& asset : m_chosenAssets)
        m_chosenList.AddString(AssetText(asset));
    for (const AssetsGroupId& group : m_chosenGroups)
        m_chosenList.AddString(L"[" + group.GetDisplayName() + L"]");
}

void ChooseManyAssetDlg::AddSelected()
{
    const int group = m_groupList.GetCurSel();
    // The flag by itself is not enough: with no group selected, the page's instrument is added
    // instead. Both targets are sets, so adding the same thing twice leaves one entry.
    if (m_groupsUsedLast && group >= 0 && group < static_cast<int>(m_shownGroups.size())) {
        m_chosenGroups.insert(m_shownGroups[static_cast<std::size_t>(group)]);
    } else if (m_page) {
        std::list<std::shared_ptr<Asset>> selected;
        m_page->GetSelectedAssets(selected);
        for (const auto& asset : selected)
            m_chosenAssets.insert(*asset);
    }
    FillChosen();
}

void ChooseManyAssetDlg::RemoveSelected()
{
    // With 3 instruments and 2 groups, row 4 is past the instruments, and 4 - 3 = 1 erases the
    // second group.
    const int index = m_chosenList.GetCurSel();
    if (index < 0)
        return;
    // Instruments are listed first, then groups, both in set order.
    if (static_cast<std::size_t>(index) < m_chosenAssets.size())
        m_chosenAssets.erase(std::next(m_chosenAssets.begin(), index));
    else if (static_cast<std::size_t>(index) < m_chosenAssets.size() + m_chosenGroups.size())
        m_chosenGroups.erase(std::next(m_chosenGroups.begin(), index - static_cast<int>(m_chosenAssets.size())));
    FillChosen();
    // The selection stays on the same row, now holding the next entry, so repeated removal works.
    // After row 4 of 5 is removed, min(4, 3) selects the new last row; an empty list gives -1, no
    // selection.
    m_chosenList.SetCurSel(std::min(index, m_chosenList.GetCount() - 1));
}

bool ChooseManyAssetDlg::PreTranslateMessage(Msg& message)
{
    // Noted before the control handles the message, so a double click on a group already finds the
    // flag set. A click on the add button belongs to neither source and leaves the flag alone,
    // which is how AddSelected still knows the list used before it.
    if (message.message == WM_LBUTTONDOWN || message.message == WM_KEYDOWN) {
        if (message.hwnd == m_groupList.GetSafeHwnd())
            m_groupsUsedLast = true;
        else if (m_page && IsWithin(Wnd::FromHandle(message.hwnd), m_page.get()))
            m_groupsUsedLast = false;
    }
    return Dialog::PreTranslateMessage(message);
}

bool ChooseManyAssetDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    if (id == kProviderComboId && code == CBN_SELCHANGE)
        SelectProvider(m_providerCombo.GetCurSel());
    else if ((id == kAddId && code == BN_CLICKED) || (id == kGroupListId && code == LBN_DBLCLK))
        AddSelected();
    else if ((id == kRemoveId && code == BN_CLICKED) || (id == kChosenListId && code == LBN_DBLCLK))
        RemoveSelected();
    else
        return Dialog::OnCommand(wParam, lParam);
    return true;
}

LResult ChooseManyAssetDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    // A double click on the page's list.
    if (message == ChooseAssetBaseDlg::kChooseMessage) {
        // The double click came from the page, so its instrument is meant even if the flag still
        // points to the groups.
        m_groupsUsedLast = false;
        AddSelected();
        return 0;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}

void ChooseManyAssetDlg::OnOK()
{
    // Both sets are written in either mode: with kInstrumentsOnly, groups passed in by the caller
    // are still listed on the right and return unless removed.
    m_assets = m_chosenAssets;
    m_groups = m_chosenGroups;
    EndDialog(IDOK);
}
