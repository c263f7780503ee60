/*
 * Builds and runs a modal dialog that edits one indicator's parameters. The constructor copies the
 * descriptions and starting values, BuildTemplate measures the texts and lays out the template,
 * and DoModal runs it. DoDataExchange writes the numbers into the edits and takes the typed ones
 * back together. Row i ties m_parameters[i], m_values[i] and the edit kFirstEditId + i, so the
 * three must stay in step.
 */
#include "charttools/TAPointerParamsDlg.h"

#include "platform/controls/DoubleEditCtrl.h"
#include "platform/modules/indicators/PtrParams.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/ScreenGraphics.h"

#include <algorithm>
#include <cmath>

namespace {

// Layout in dialog units.
constexpr int kMargin = 7;
constexpr int kRowHeight = 18;
constexpr int kEditWidth = 60;
constexpr int kEditHeight = 12;
constexpr int kButtonWidth = 50;
constexpr int kButtonHeight = 14;
constexpr int kGap = 4;
// Room the title bar's buttons take beside the caption, in pixels.
constexpr int kCaptionButtons = 120;

std::wstring Number(double value)
{
    return DoubleEditCtrl::Format(value, -1);
}

// BuildTemplate calls this both to measure the label column and to fill it, so the width belongs
// to the text shown.
std::wstring LabelOf(const PtrParameter& parameter)
{
    return parameter.name + L" (" + Number(parameter.minValue) + L"–" + Number(parameter.maxValue) + L"):";
}

// Why `text` is no value of `parameter`; empty when `value` holds it.
std::wstring CheckValue(const PtrParameter& parameter, const std::wstring& text, double& value)
{
    const std::wstring name = L"„" + parameter.name + L"”";
    const std::optional<double> number = DoubleEditCtrl::Parse(text);
    if (!number)
        return name + L" musi być liczbą.";
    // Equality with the floor accepts 14 and refuses 14.5. It is tested before the range, so a
    // fraction outside the range is reported as not whole.
    if (parameter.integer && *number != std::floor(*number))
        return name + L" musi być liczbą całkowitą.";
    // Both limits are themselves allowed values.
    if (*number < parameter.minValue || *number > parameter.maxValue)
        return name + L" musi leżeć między " + Number(parameter.minValue) + L" a " + Number(parameter.maxValue) +
               L".";
    value = *number;
    return {};
}

}   // namespace

TAPointerParamsDlg::TAPointerParamsDlg(Wnd* parent, const PtrParams& params) : Dialog(0, parent)
{
    const PtrDescription* description = params.GetDescription();
    if (description)
        m_parameters = description->parameters;
    // Missing values become defaults and surplus ones are dropped: three parameters with one
    // stored value give that value and two defaults.
    for (std::size_t i = 0; i < m_parameters.size(); ++i)
        m_values.push_back(i < params.GetValues().size() ? params.GetValues()[i] : m_parameters[i].defaultValue);
    BuildTemplate(description ? description->name : std::wstring{});
}

bool TAPointerParamsDlg::Edit(Wnd* parent, PtrParams& params)
{
    if (!params.GetDescription())
        return false;
    TAPointerParamsDlg dialog(parent, params);
    if (dialog.DoModal() != static_cast<int>(IDOK))
        return false;
    // Reached only after OK, so a cancelled dialog leaves the caller's parameters alone.
    params.SetValues(dialog.GetValues());
    return true;
}

void TAPointerParamsDlg::BuildTemplate(const std::wstring& name)
{
    m_template.caption = L"Parametry wskaźnika: " + name;
    m_template.styles = {"WS_POPUP", "WS_CAPTION", "WS_SYSMENU", "DS_MODALFRAME"};
    const CSize units = BaseUnits(FontOf(m_template));
    // A dialog unit is a quarter of the base width, and the division rounds up so that no text is
    // cut: at a base width of 7, 101 pixels give (404 + 6) / 7 = 58 units, where rounding down
    // would give 57.
    const auto toX = [&](int pixels) { return (pixels * 4 + units.cx - 1) / units.cx; };
    auto graphics = ScreenGraphics::Create();
    graphics->SetFont(FontOf(m_template));

    const std::wstring none = L"Ten wskaźnik nie ma parametrów.";
    int labelWidth = 0;
    // Holds the width of the no-parameters text until the first parameter replaces it with label,
    // gap and edit.
    int rowsWidth = toX(graphics->GetTextExtent(none).cx) + 2;
    for (const PtrParameter& parameter : m_parameters) {
        labelWidth = std::max(labelWidth, toX(graphics->GetTextExtent(LabelOf(parameter)).cx) + 2);
        rowsWidth = labelWidth + kGap + kEditWidth;
    }
    // Window managers write titles larger and bold: measured so, the title shows whole.
    Font title = FontOf(m_template);
    title.height = title.height * 3 / 2;
    title.weight = Font::Bold;
    graphics->SetFont(title);
    const int captionWidth = toX(graphics->GetTextExtent(m_template.caption).cx + kCaptionButtons);
    graphics->SetFont(FontOf(m_template));
    // The widest of rows, title and button pair decides; the pair alone needs 14 + 100 + 4 = 118
    // units.
    m_template.cx = std::max({2 * kMargin + rowsWidth, captionWidth, 2 * kMargin + 2 * kButtonWidth + kGap});

    int top = kMargin;
    if (m_parameters.empty()) {
        m_template.controls.push_back({"static", IDC_STATIC, kMargin, top + 2, m_template.cx - 2 * kMargin, 8, none, {}});
        top += kRowHeight;
    }
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const unsigned id = kFirstEditId + static_cast<unsigned>(i);
        m_template.controls.push_back({"static", IDC_STATIC, kMargin, top + 2, labelWidth, 8,
                                       LabelOf(m_parameters[i]), {"SS_NOPREFIX"}});
        // Placed from the right edge, so the edits line up and any width added by the title falls
        // between label and edit.
        m_template.controls.push_back({"edit", id, m_template.cx - kMargin - kEditWidth, top, kEditWidth, kEditHeight,
                                       L"", {"WS_TABSTOP", "ES_AUTOHSCROLL"}});
        top += kRowHeight;
    }
    const int buttonsTop = top + kGap;
    const int okLeft = m_template.cx - kMargin - 2 * kButtonWidth - kGap;
    m_template.controls.push_back({"button", IDOK, okLeft, buttonsTop, kButtonWidth, kButtonHeight, L"OK",
                                   {"BS_DEFPUSHBUTTON", "WS_TABSTOP", "WS_GROUP"}});
    m_template.controls.push_back({"button", IDCANCEL, okLeft + kButtonWidth + kGap, buttonsTop, kButtonWidth,
                                   kButtonHeight, L"Anuluj", {"BS_PUSHBUTTON", "WS_TABSTOP"}});
    // With two parameters the rows end at 7 + 36 = 43, the buttons start at 47 and the height is
    // 47 + 14 + 7 = 68.
    m_template.cy = buttonsTop + kButtonHeight + kMargin;
}

int TAPointerParamsDlg::DoModal()
{
    return DoModalIndirect(m_template);
}

void TAPointerParamsDlg::DoDataExchange(DataExchange& exchange)
{
    // Taken only when every value checks: a cancel after a refused OK
    // leaves the values as they came.
    std::vector<double> values = m_values;
    for (std::size_t i = 0; i < m_parameters.size(); ++i) {
        const unsigned id = kFirstEditId + static_cast<unsigned>(i);
        Wnd* edit = exchange.Control(id);
        // A row without its edit keeps the value it had.
        if (!edit)
            continue;
        if (!exchange.IsSaving())
            edit->SetWindowText(Number(values[i]));
        else if (const std::wstring problem = CheckValue(m_parameters[i], edit->GetWindowText(), values[i]);
                 !problem.empty())
            exchange.Fail(id, problem);
    }
    // One refused row holds back all of them, even those already converted into the copy.
    if (exchange.IsSaving() && !exchange.HasFailed())
        m_values = std::move(values);
}
