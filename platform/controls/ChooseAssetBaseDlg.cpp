/*
 * Loads a provider's instruments once, sorts them and lists those that match the search text.
 * ApplyFilter alone rebuilds the list, at the start, on each edit change and from SetSearchText.
 * m_shown points into m_assets and runs parallel to the list box rows, which is how a selected row
 * leads back to its instrument. Any change to m_assets therefore has to be followed by
 * ApplyFilter.
 */
#include "platform/controls/ChooseAssetBaseDlg.h"

#include "platform/core/ProviderBase.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

namespace {

// Home and End are not among these keys and stay with the search edit.
bool IsListKey(unsigned key)
{
    return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT;
}

} // namespace

ChooseAssetBaseDlg::ChooseAssetBaseDlg(ProviderBase* provider) : Dialog(kTemplateId), m_provider(provider) {}

ChooseAssetBaseDlg::~ChooseAssetBaseDlg()
{
    // Done in this body, while the control members and this class's overrides still exist; in the
    // base destructor both would be gone.
    DestroyWindow();
}

bool ChooseAssetBaseDlg::CreatePage(Wnd* parent, const CRect& area)
{
    if (!Create(kTemplateId, parent))
        return false;
    MoveWindow(area);
    ShowWindow(SW_SHOW);
    return true;
}

bool ChooseAssetBaseDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_provider->GetAssets(m_assets);
    // Sorting has to come before ApplyFilter, which keeps the addresses of the elements; a later
    // sort would put other instruments behind them.
    std::sort(m_assets.begin(), m_assets.end());
    ApplyFilter();
    return true;
}

void ChooseAssetBaseDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kSearchEditId, m_search);
    DDX_Control(exchange, kListId, m_list);
}

void ChooseAssetBaseDlg::OnSize(unsigned type, int cx, int cy)
{
    Dialog::OnSize(type, cx, cy);
    // A size message can come before DoDataExchange has attached the controls, when there is
    // nothing to lay out yet.
    if (!IsWindow(m_search.GetSafeHwnd()) || !IsWindow(m_list.GetSafeHwnd()))
        return;
    // The list's left margin is kept on the right and below as well.
    CRect search = m_search.GetWindowRect();
    CRect list = m_list.GetWindowRect();
    // Window rectangles are in screen coordinates, while a child is moved in its parent's client
    // coordinates.
    ScreenToClient(search);
    ScreenToClient(list);
    const int margin = list.left;
    // With a margin of 7 and a width of 200 the right edge is 193. At a width of 10 it would be 3,
    // left of the edit, so max stops it at the left edge.
    m_search.MoveWindow({search.left, search.top, std::max(search.left, cx - margin), search.bottom});
    m_list.MoveWindow({list.left, list.top, std::max(list.left, cx - margin), std::max(list.top, cy - margin)});
}

bool ChooseAssetBaseDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    if (id == kSearchEditId && code == EN_CHANGE) {
        ApplyFilter();
        return true;
    }
    if (id == kListId && code == LBN_DBLCLK) {
        // Posted, not sent, so the list box finishes with the double click before the owner acts
        // on it.
        if (Wnd* parent = GetParent())
            parent->PostMessage(kChooseMessage);
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}

bool ChooseAssetBaseDlg::PreTranslateMessage(Msg& message)
{
    // The list's keys work from the search edit, so typing and moving
    // through the matches need no change of focus.
    if (message.message == WM_KEYDOWN && message.hwnd == m_search.GetSafeHwnd() &&
        IsListKey(static_cast<unsigned>(message.wParam))) {
        m_list.SendMessage(WM_KEYDOWN, message.wParam, message.lParam);
        return true;
    }
    return false;
}

void ChooseAssetBaseDlg::SetSearchText(const std::wstring& text)
{
    // Filtered here directly, without relying on a change notice from the edit; a second run would
    // give the same list.
    m_search.SetWindowText(text);
    ApplyFilter();
}

void ChooseAssetBaseDlg::FocusSearch()
{
    m_search.SetFocus();
}

void ChooseAssetBaseDlg::ApplyFilter()
{
    const std::wstring text = TextHelper::ToUpper(m_search.GetWindowText());
    // Tickers that start with the text first, then names that hold it.
    m_shown.clear();
    // For the text "ab", ticker ABC goes into the first block and XYZ named "Cable" into the
    // second. The else keeps an instrument that matches both ways from being listed twice. An
    // empty text is a prefix of every ticker, so the whole list appears in sorted order.
    std::vector<const Asset*> byName;
    for (const Asset& asset : m_assets) {
        if (TickerStartsWith(asset, text))
            m_shown.push_back(&asset);
        else if (NameHolds(asset, text))
            byName.push_back(&asset);
    }
    m_shown.insert(m_shown.end(), byName.begin(), byName.end());
    // Rows are added in m_shown order, and the list box must not sort them itself, or the row
    // numbers would no longer fit.
    m_list.ResetContent();
    for (const Asset* asset : m_shown)
        m_list.AddString(ItemText(*asset));
    if (!m_shown.empty())
        m_list.SetCurSel(0);
}

bool ChooseAssetBaseDlg::TickerStartsWith(const Asset& asset, const std::wstring& upperText)
{
    return TextHelper::ToUpper(asset.GetShortName()).starts_with(upperText);
}

bool ChooseAssetBaseDlg::NameHolds(const Asset& asset, const std::wstring& upperText)
{
    return TextHelper::ToUpper(asset.GetLongName()).find(upperText) != std::wstring::npos;
}

std::wstring ChooseAssetBaseDlg::ItemText(const Asset& asset)
{
    // Avoids a doubled text such as "ABC - ABC".
    if (asset.GetLongName().empty() || asset.GetLongName() == asset.GetShortName())
        return asset.GetShortName();
    return asset.GetShortName() + L" - " + asset.GetLongName();
}

bool ChooseAssetBaseDlg::CheckSelection(std::wstring& error) const
{
    if (m_list.GetCurSel() >= 0)
        return true;
    error = m_shown.empty() ? L"Żaden instrument nie pasuje do wpisanego tekstu." : L"Wybierz instrument z listy.";
    return false;
}

void ChooseAssetBaseDlg::GetSelectedAssets(std::list<std::shared_ptr<Asset>>& assets) const
{
    const int selected = m_list.GetCurSel();
    // The caller gets a copy, which stays valid after this page and its m_assets are gone.
    if (selected >= 0 && selected < static_cast<int>(m_shown.size()))
        assets.push_back(std::make_shared<Asset>(*m_shown[static_cast<std::size_t>(selected)]));
}
