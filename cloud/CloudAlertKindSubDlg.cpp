/*
 * Runs one side of the alert definition and converts its threshold between text and number. Fill
 * puts a stored side into the controls, and the definition window reads them back through the
 * GetSelected methods and ParseValue. Changes arrive in OnCommand, which may check the side
 * through AutoCheck and tells the owner through m_sidesChanged. The constructor's side number
 * decides the captions, the preset operator and which half of a definition is read.
 */
#include "cloud/CloudAlertKindSubDlg.h"

#include "platform/util/PolishNumber.h"

#include "cloud/CloudAlertData.h"
#include "platform/ui/DialogStyles.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cwctype>

namespace {

// Sign, digits, at most one point with digits on at least one side.
bool IsDecimalNumber(const std::wstring& text)
{
    std::size_t at = (!text.empty() && (text[0] == L'-' || text[0] == L'+')) ? 1 : 0;
    bool digits = false;
    bool point = false;
    for (; at < text.size(); ++at) {
        if (std::iswdigit(text[at]))
            digits = true;
        else if (text[at] == L'.' && !point)
            point = true;
        else
            return false;
    }
    // Accepts "5." and ".5", but not an empty text, a lone sign or a lone point.
    return digits;
}

constexpr int kMaxDecimals = 6;

} // namespace

bool CloudAlertKindSubDlg::OnInitDialog()
{
    CloudAlertDefSubDlgBase::OnInitDialog();
    m_check.SetOffset(10, 0);
    m_check.Create(*this, kGroupBox);
    m_check.SetText(m_side == kBuySide ? L" Alert kupna" : L" Alert sprzedaży");
    m_check.SetEventsHandler(this);
    m_condition.Fill();
    m_operator.Fill();
    m_operator.SetCurSel(m_side == kBuySide ? 0 : 1);
    m_value.ShowHint();
    CRect operatorRect = m_operator.GetWindowRect();
    ScreenToClient(operatorRect);
    operatorRect.right += 1;
    m_operator.MoveWindow(operatorRect);
    return true;
}

void CloudAlertKindSubDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, kCondition, m_condition);
    DDX_Control(exchange, kOperator, m_operator);
    DDX_Control(exchange, kValue, m_value);
    CloudAlertDefSubDlgBase::DoDataExchange(exchange);
}

bool CloudAlertKindSubDlg::IsSideChecked() const
{
    return const_cast<CheckBoxStaticCtrl&>(m_check).GetCheckBox().GetCheck() == 1;
}

void CloudAlertKindSubDlg::SetSideChecked(bool checked)
{
    m_check.GetCheckBox().SetCheck(checked ? 1 : 0);
}

// Both -1 (nothing selected) and the first entry, index 0, count as no condition.
int CloudAlertKindSubDlg::GetSelectedCondition() const
{
    const int selected = m_condition.GetCurSel();
    return selected <= 0 ? 0 : static_cast<int>(m_condition.GetItemData(selected));
}

int CloudAlertKindSubDlg::GetSelectedOperator() const
{
    return m_operator.GetCurSel();
}

// On failure `value` is left untouched. " 1,25 " is trimmed, becomes "1.25" and gives 1.25; "-3"
// passes for the percentage change and fails for other conditions.
bool CloudAlertKindSubDlg::ParseValueText(const std::wstring& text, int itemType, double& value)
{
    std::wstring number = TextHelper::Trim(text);
    std::replace(number.begin(), number.end(), L',', L'.');
    if (!IsDecimalNumber(number))
        return false;
    // After the check the text holds just a sign, digits and a point, so narrowing each character
    // loses nothing.
    const std::string narrow(number.begin(), number.end());
    // std::from_chars does not take a leading plus, so it is stepped over. Reading narrow[0] is
    // fine because the check has refused an empty text.
    const char* first = narrow.c_str() + (narrow[0] == '+' ? 1 : 0);
    double parsed = 0.0;
    if (std::from_chars(first, narrow.c_str() + narrow.size(), parsed).ec != std::errc())
        return false;
    if (parsed < 0.0 && itemType != CloudAlertConditNameCtrl::kChangePercent)
        return false;
    value = parsed;
    return true;
}

bool CloudAlertKindSubDlg::ParseValue(double& value) const
{
    return ParseValueText(m_value.GetWindowText(), GetSelectedCondition(), value);
}

std::wstring CloudAlertKindSubDlg::FormatValue(double value, int precision)
{
    if (!std::isfinite(value))
        return L"0";
    // Room for the largest double in fixed notation.
    char buffer[400];
    // With six decimals asked for, the text always contains a point, which the trimming below
    // relies on.
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, kMaxDecimals);
    if (written.ec != std::errc())
        return L"0";
    std::string text(buffer, written.ptr);
    const std::size_t point = text.find('.');
    std::size_t end = text.size();
    // Trailing zeros are cut, but not below `keep` characters. With precision 2, 12.5 goes from
    // "12.500000" to "12.50" (keep = 2 + 1 + 2 = 5), while 1.2345 stays "1.2345".
    const std::size_t keep = point + 1 + static_cast<std::size_t>(std::clamp(precision, 0, kMaxDecimals));
    while (end > keep && text[end - 1] == '0')
        --end;
    // With no decimals left the point goes too: 100 at precision 0 is cut to "100." and then to
    // "100".
    text.resize(end == point + 1 ? point : end);
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and would otherwise show as "-0" at
    // precision 0.
    if (text == "-0")
        text = "0";
    return PolishNumber::FromPointText(std::wstring(text.begin(), text.end()));
}

int CloudAlertKindSubDlg::SeriesOfCondition(int itemType)
{
    switch (itemType) {
    case 1: case 2: case 3: case 5: case 7: return 2;
    case 8: return 3;
    case 9: return 14;
    default: return -1;
    }
}

int CloudAlertKindSubDlg::FixedPrecision(int itemType)
{
    return itemType == CloudAlertConditNameCtrl::kChangePercent ? 2 : 0;
}

// A disabled side is unchecked and its other controls stay as they are. m_sidesChanged is not run
// here; the caller updates what depends on the sides.
void CloudAlertKindSubDlg::Fill(const CloudAlertData* definition, int precision)
{
    if (!definition) {
        m_operator.SetCurSel(m_side == kBuySide ? 0 : 1);
        return;
    }
    const bool enabled = m_side == kBuySide ? definition->buyEnabled : definition->sellEnabled;
    SetSideChecked(enabled);
    if (enabled) {
        const bool buy = m_side == kBuySide;
        m_condition.SetCurSel(buy ? definition->buyItemType : definition->sellItemType);
        m_operator.SetCurSel(buy ? definition->buyOperator : definition->sellOperator);
        m_value.SetValueText(FormatValue(buy ? definition->buyValue : definition->sellValue, precision));
    }
    Invalidate();
}

// Checks the side but never unchecks it. The operator is preset for a new alert, so choosing a
// condition is enough. The callback is run here because setting the check box from code sends no
// BN_CLICKED.
void CloudAlertKindSubDlg::AutoCheck()
{
    if (!IsSideChecked() && GetSelectedCondition() != 0 && GetSelectedOperator() != -1)
        SetSideChecked(true);
    if (m_sidesChanged)
        m_sidesChanged();
}

void CloudAlertKindSubDlg::OnCheckStateChanged()
{
    // The click's BN_CLICKED re-evaluates the sides, also for the keyboard.
}

bool CloudAlertKindSubDlg::OnCommand(WParam wParam, LParam lParam)
{
    const unsigned id = LoWord(wParam);
    const unsigned code = HiWord(wParam);
    if ((id == kCondition || id == kOperator) && code == CBN_SELCHANGE) {
        AutoCheck();
        Invalidate();
        return true;
    }
    if ((id == kCondition || id == kOperator) && code == CBN_CLOSEUP) {
        // Focus goes to the panel, whose OnSetFocus activates the definition window and hands the
        // focus back to the list that had it.
        SetFocus();
        return true;
    }
    if (id == CheckBoxStaticCtrl::kCheckBoxId && code == BN_CLICKED) {
        if (m_sidesChanged)
            m_sidesChanged();
        return true;
    }
    return CloudAlertDefSubDlgBase::OnCommand(wParam, lParam);
}

void CloudAlertKindSubDlg::OnPaint(Graphics& graphics)
{
    // The base paints first, so that the frames drawn afterwards stay on top.
    CloudAlertDefSubDlgBase::OnPaint(graphics);
    m_check.PaintFrame(graphics);
    PaintControlFrame(graphics, m_value, 2);
}
