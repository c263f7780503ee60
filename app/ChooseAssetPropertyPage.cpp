/*
 * Lets the user pick an instrument from one provider at a time and passes it to the chooser model.
 * The component owns the switch between the providers' pages, while this class places the active
 * one below the button and keeps the button's caption in step with it. A choice made inside a
 * provider's page arrives as a message and becomes a press of the sheet's button. That leads to
 * OnWizardNext or OnWizardFinish, and both use the same check before the model is filled.
 */
#include "app/ChooseAssetPropertyPage.h"

#include "app/BLChooseAssetChartParams.h"
#include "app/IQuickAddHost.h"
#include "platform/controls/ChooseAssetBaseDlg.h"
#include "platform/controls/MFCPropertySheet.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/WindowMessages.h"

#include <list>

// The program exports the walk over the provider pages.
template class ConstIteratorInternalMap<ChooseAssetDlgComponent, ProviderBase*, ChooseAssetBaseDlg*>;

ChooseAssetPropertyPage::ChooseAssetPropertyPage(BLChooseAssetChartParams* model)
    : OMFCPropertyPage(kTemplateId), m_model(model)
{
}

ChooseAssetPropertyPage::~ChooseAssetPropertyPage()
{
    // Done here while the members still exist, because messages sent during the window's
    // destruction can still reach this class's handlers.
    DestroyWindow();
}

void ChooseAssetPropertyPage::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kProviderButtonId, m_providerButton);
}

bool ChooseAssetPropertyPage::OnInitDialog()
{
    OMFCPropertyPage::OnInitDialog();
    // Must come before ShowProviderPage, which places the provider's page in the content rectangle
    // computed here.
    Layout(false);
    // With the component not ready there is no provider to show, so the sheet is ended and the
    // rest of the setup skipped.
    if (!m_component.Init()) {
        TerminateSheet();
        return true;
    }
    ProviderBase* provider = m_component.GetDefaultProvider();
    m_providerButton.SetFlatStyle(true);
    m_providerButton.SetDropDownStyle(true);
    m_providerButton.SetWindowText(provider->GetName());
    m_providerMenu.CreateMenu();
    ShowProviderPage(provider);
    return true;
}

void ChooseAssetPropertyPage::Layout(bool repaint)
{
    const CRect client = GetClientRect();
    m_buttonRect = m_providerButton.GetWindowRect();
    ScreenToClient(m_buttonRect);
    m_buttonRect.right = client.right;
    // The button keeps its height and is stretched to the right edge. With its bottom at 30, the
    // content starts at 37.
    m_contentRect = {client.left, m_buttonRect.bottom + kContentGap, client.right, client.bottom};
    m_providerButton.MoveWindow(m_buttonRect, repaint);
}

void ChooseAssetPropertyPage::OnSize(unsigned type, int cx, int cy)
{
    OMFCPropertyPage::OnSize(type, cx, cy);
    // A size message can arrive before the button is attached, when there is nothing to measure
    // yet.
    if (!IsWindow(m_providerButton.GetSafeHwnd()))
        return;
    Layout(true);
    m_component.ChangeSize(m_contentRect, this);
}

void ChooseAssetPropertyPage::ShowProviderPage(ProviderBase* provider)
{
    if (!m_component.ChangePage(provider, this, m_contentRect))
        m_providerButton.SetWindowText(L"");
    else if (provider)
        m_providerButton.SetWindowText(provider->GetName());
}

bool ChooseAssetPropertyPage::OnCommand(WParam wParam, LParam lParam)
{
    if (LoWord(wParam) == kProviderButtonId && HiWord(wParam) == KitButton::kDropDownNotify) {
        ChooseProviderFromMenu();
        return true;
    }
    return OMFCPropertyPage::OnCommand(wParam, lParam);
}

void ChooseAssetPropertyPage::ChooseProviderFromMenu()
{
    const CRect button = m_providerButton.GetWindowRect();
    // A menu dismissed without a pick leaves the shown provider and its caption.
    if (ProviderBase* chosen = m_providerMenu.ShowMenuAndChooseProvider(button.left, button.bottom, this))
        ShowProviderPage(chosen);
    // Runs after a pick and after a dismissed menu alike, so the keyboard returns to the
    // instruments.
    m_component.SetFocusActivePage();
}

bool ChooseAssetPropertyPage::OnSetActive()
{
    m_component.SetFocusActivePage();
    return OMFCPropertyPage::OnSetActive();
}

LResult ChooseAssetPropertyPage::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == ChooseAssetBaseDlg::kChooseMessage) {
        if (MFCPropertySheet* sheet = GetSheet()) {
            // With one page, index 0 equals 1 - 1 and Finish is pressed; on the first of two, 0
            // differs from 1 and Next is. The press is posted, so this message returns before the
            // wizard moves on.
            const bool last = sheet->GetActiveIndex() == sheet->GetPageCount() - 1;
            sheet->PostMessage(MFCPropertySheet::PSM_PRESSBUTTON,
                               last ? MFCPropertySheet::PSBTN_FINISH : MFCPropertySheet::PSBTN_NEXT);
        }
        return 0;
    }
    return OMFCPropertyPage::WindowProc(message, wParam, lParam);
}

// Answers -1 to keep the wizard on this page. A refused selection is explained only if the
// provider's page supplied a text.
long ChooseAssetPropertyPage::OnWizardNext()
{
    ChooseAssetBaseDlg* page = m_component.GetActivePage();
    if (!page)
        return -1;
    IAppMediator* mediator = PluginBase::GetAppMediator();
    std::wstring error;
    if (!page->CheckSelection(error)) {
        if (!error.empty() && mediator)
            mediator->ShowError(L"", error);
        return -1;
    }
    std::list<std::shared_ptr<Asset>> assets;
    page->GetSelectedAssets(assets);
    if (assets.empty())
        return -1;
    // Only the first instrument counts, even if the page allows several to be selected.
    const std::shared_ptr<Asset>& asset = assets.front();
    // The provider becomes current before the model is asked, and stays so if the model then
    // refuses the instrument.
    MakeProviderCurrent(asset->GetProvider());
    if (!m_model->SelectedAsset(*asset)) {
        if (!error.empty() && mediator)
            mediator->LogError(L"Valmoro 4", L"ChooseAssetPropertyPage::OnWizardNext", __LINE__,
                               L"Nie można przetworzyć wybranego instrumetnu");
        return -1;
    }
    return OMFCPropertyPage::OnWizardNext();
}

bool ChooseAssetPropertyPage::OnWizardFinish()
{
    return OnWizardNext() != -1;
}

// The program's mediator is also the quick-add window's host, which makes a
// provider current.
void ChooseAssetPropertyPage::MakeProviderCurrent(ProviderBase* provider) const
{
    // The cast gives null for a missing mediator as well as for one that is no such host; either
    // way nothing is changed.
    if (auto* host = dynamic_cast<IQuickAddHost*>(PluginBase::GetAppMediator()))
        host->SetCurrentProvider(provider);
}
