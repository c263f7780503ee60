/*
 * Lets the user edit the sheet's band of real values in a ribbon popup. LoadFromSheet fills the
 * controls, a click on a radio button runs ShowBorder again, and OK parses the text before
 * ApplyBand passes the result on. The sheet is looked up at each use and never stored, and without
 * one the controls keep their state.
 */
#include "orderssheet/OrdersSheetSummarySettingsDlg.h"

#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OSGuardedCall.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"

#include <cwctype>

OrdersSheetSummarySettingsDlg::OrdersSheetSummarySettingsDlg(RibbonControlPopupEx* popupControl, SheetLookup lookup)
    : OkCancelPopupDlg(kTemplateId, kOkId, kCancelId, popupControl), m_lookup(std::move(lookup))
{
}

void OrdersSheetSummarySettingsDlg::DoDataExchange(DataExchange& exchange)
{
    OkCancelPopupDlg::DoDataExchange(exchange);
    DDX_Control(exchange, kLabelId, m_label);
    DDX_Control(exchange, kStaticLimitsId, m_staticLimits);
    DDX_Control(exchange, kAroundPriceId, m_aroundPrice);
    DDX_Control(exchange, kEditId, m_edit);
    DDX_Control(exchange, kSeparatorId, m_separator);
}

void OrdersSheetSummarySettingsDlg::LoadFromSheet()
{
    // Also removes the error text that a rejected OK may have left in the label.
    m_label.SetText(kCaption);
    if (IOrdersSheetWindow* sheet = m_lookup ? m_lookup() : nullptr)
        ShowBorder(sheet->GetBorderSettings().kind, true);
    GotoFirstDlgCtrl();
}

void OrdersSheetSummarySettingsDlg::ShowBorder(int kind, bool setChecks)
{
    IOrdersSheetWindow* sheet = m_lookup ? m_lookup() : nullptr;
    if (!sheet)
        return;
    // The stored fraction 0.25 is shown as 25 with two decimals. A radio click comes through here
    // as well, so text typed but not confirmed is replaced by the sheet's value.
    m_edit.SetWindowText(PolishNumber::Format(sheet->GetBorderSettings().fraction * 100.0, 2));
    const bool staticLimits = kind == OSBorderSettings::kStaticLimits;
    if (setChecks) {
        m_staticLimits.SetCheck(staticLimits ? 1 : 0);
        m_aroundPrice.SetCheck(staticLimits ? 0 : 1);
    }
    m_edit.EnableWindow(!staticLimits);
}

// Accepts digits with at most one point or comma, and blanks only around them; a sign or an inner
// blank is refused. "2,5" gives whole 2 and fraction 0.5, hence 0.025.
std::optional<float> OrdersSheetSummarySettingsDlg::ParseBandPercent(const std::wstring& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::iswspace(text[begin]))
        ++begin;
    while (end > begin && std::iswspace(text[end - 1]))
        --end;
    double whole = 0.0;
    double fraction = 0.0;
    double scale = 1.0;
    bool digits = false;
    bool point = false;
    for (std::size_t i = begin; i < end; ++i) {
        const wchar_t c = text[i];
        if (c >= L'0' && c <= L'9') {
            digits = true;
            // scale shrinks before it is used, so the first decimal counts tenths and the second
            // hundredths. On the other branch, leaving as soon as whole exceeds 100 keeps a long
            // row of digits from growing further.
            if (point)
                fraction += (c - L'0') * (scale /= 10.0);
            else if ((whole = whole * 10.0 + (c - L'0')) > 100.0)
                return std::nullopt;
        } else if ((c == L'.' || c == L',') && !point) {
            point = true;
        } else {
            return std::nullopt;
        }
    }
    const double percent = whole + fraction;
    // The digit flag refuses empty text and a lone point; the second test catches values such as
    // 100,5, whose whole part alone passes.
    if (!digits || percent > 100.0)
        return std::nullopt;
    return static_cast<float>(percent / 100.0);
}

void OrdersSheetSummarySettingsDlg::OnOkClicked()
{
    OSGuardedCall(L"OrdersSheetSummarySettingsDlg::OnOk", [this] {
        // With neither button checked the static limits apply.
        const int kind = m_aroundPrice.GetCheck() == 1 ? OSBorderSettings::kAroundPrice : OSBorderSettings::kStaticLimits;
        // The text has to be valid for static limits too, because the fraction is handed over with
        // either kind.
        const std::optional<float> fraction = ParseBandPercent(m_edit.GetWindowText());
        if (!fraction) {
            m_label.SetText(kBadValue);
            // Selecting the whole text lets the next keystroke replace the wrong value.
            m_edit.SetSel(0, static_cast<int>(m_edit.GetWindowText().size()));
            m_edit.SetFocus();
            return;
        }
        // Kind and fraction have been read from the controls by now, so applying them does not
        // need the popup open.
        ClosePopup(true);
        ApplyBand(kind, *fraction);
    });
}

void OrdersSheetSummarySettingsDlg::ApplyBand(int kind, float fraction)
{
    // The window is looked up again: it may have gone while the popup was open.
    IOrdersSheetWindow* sheet = m_lookup ? m_lookup() : nullptr;
    if (IOrdersSheetMenuCmdDestination* destination = sheet ? sheet->GetMenuCmdDestination() : nullptr)
        destination->SetRealBorder(kind, fraction);
}

bool OrdersSheetSummarySettingsDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    if (HiWord(wParam) == BN_CLICKED && (id == kStaticLimitsId || id == kAroundPriceId)) {
        OSGuardedCall(L"OrdersSheetSummarySettingsDlg::OnRadio", [this, id] {
            // The checks are left alone, since the click itself has set them; only the edit
            // follows the new kind.
            ShowBorder(id == kStaticLimitsId ? OSBorderSettings::kStaticLimits : OSBorderSettings::kAroundPrice, false);
        });
        return true;
    }
    return OkCancelPopupDlg::OnCommand(wParam, lParam);
}
