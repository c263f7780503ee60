/*
 * Asks for a style name, checks it and hands it to the owning popup. OnShown empties the fields,
 * OnOK reads the name and runs the checks, and a reason found keeps the window open for another
 * try. Once the checks pass, the window closes before the owner makes the style.
 */
#include "moreoptions/SaveDisplayStyleToStylePopupDlg.h"

#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "platform/core/ModuleDefaultStyle.h"
#include "platform/core/StylesContainer.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/util/TextHelper.h"

SaveDisplayStyleToStylePopupDlg::SaveDisplayStyleToStylePopupDlg(MoreOptionsPopupBarDlgBase* owner,
                                                                 IPopupAreaObserver* areaObserver, StyleType styleType)
    : PopupBarBase(areaObserver), m_owner(owner), m_styleType(styleType)
{
}

SaveDisplayStyleToStylePopupDlg::~SaveDisplayStyleToStylePopupDlg()
{
    DestroyWindow();
}

std::wstring SaveDisplayStyleToStylePopupDlg::CheckName(const std::wstring& name, StyleType styleType)
{
    // A name of blanks alone counts as empty.
    if (TextHelper::Trim(name).empty())
        return L"Podaj nazwę stylu.";
    if (ModuleDefaultStyle::IsNameReserved(name, nullptr))
        return L"Styl o tej nazwie już istnieje.";
    for (const auto& style : StylesContainer::Instance().GetAllStylesOfKind(styleType))
        if (style && StylesContainer::SameName(style->GetName(), name))
            return L"Styl o tej nazwie już istnieje.";
    return {};
}

// A window that already exists is reused, and the call still reports success.
bool SaveDisplayStyleToStylePopupDlg::CreatePopupWindow()
{
    // Owned by the window of the popup it hangs from: it is that window's
    // drop-down, so the keys reach its name.
    return GetSafeHwnd() != WndHandle{} || Create(kTemplateId, m_owner);
}

void SaveDisplayStyleToStylePopupDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kNameId, m_nameEdit);
    DDX_Control(exchange, kReasonId, m_reasonText);
    DDX_Text(exchange, kNameId, m_name);
}

bool SaveDisplayStyleToStylePopupDlg::OnShown()
{
    // Cleared before UpdateData(false), which copies m_name into the box; the other way round the
    // old name would show.
    m_name.clear();
    m_reasonText.SetTextColor(kReasonColour);
    ShowReason({});
    UpdateData(false);
    GotoDlgCtrl(&m_nameEdit);
    return true;
}

void SaveDisplayStyleToStylePopupDlg::ShowReason(const std::wstring& reason)
{
    // Kept even without a window, because IsNameValid and GetReason read it from here.
    m_reason = reason;
    if (IsWindow(m_reasonText.GetSafeHwnd()))
        m_reasonText.SetText(reason);
}

bool SaveDisplayStyleToStylePopupDlg::OnCommand(WParam wParam, LParam lParam)
{
    // The button's id is 1215 and not the standard IDOK, so its click is passed to OnOK by hand.
    if (LoWord(wParam) == kOkId && HiWord(wParam) == BN_CLICKED) {
        OnOK();
        return true;
    }
    return PopupBarBase::OnCommand(wParam, lParam);
}

void SaveDisplayStyleToStylePopupDlg::OnOK()
{
    UpdateData(true);
    std::wstring reason = CheckName(m_name, m_styleType);
    // The owner is asked only when the name passes, so a fault in the name is reported first.
    if (reason.empty() && m_owner)
        reason = m_owner->WhyNoStyle();
    if (!reason.empty()) {
        ShowReason(reason);
        GotoDlgCtrl(&m_nameEdit);
        return;
    }
    // CheckName saw the text as typed; the style gets it without the outer blanks.
    const std::wstring name = TextHelper::Trim(m_name);
    DestroyWindow();
    // Members are still used after DestroyWindow, so closing the window must not delete this
    // object.
    if (m_owner)
        m_owner->CreateStyleFromParams(name);
}
