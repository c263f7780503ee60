/*
 * Moves values between a dialog's controls and plain variables, one pass per DataExchange object,
 * whose mode sets the direction. Each DDX_ function but DDX_Control finds its control through
 * DataExchange::Control and leaves everything alone when that gives null. Numbers go through
 * ExchangeNumber, which parses the control's text when saving and calls Fail with a message when
 * the text is no number. From then on Control gives null, so the remaining exchanges of the pass
 * do nothing. DDX_Control works in Bind mode instead, before the controls have windows.
 */
#include "platform/ui/DataExchange.h"

#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogNavigation.h"
#include "platform/ui/DialogStyles.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

// Blank text comes back empty, and Narrow then refuses it, so a number field left blank fails the
// save.
std::wstring Trimmed(const std::wstring& text)
{
    const std::size_t first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos)
        return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

// ASCII digits, sign, point and exponent only: anything else fails.
bool Narrow(const std::wstring& text, std::string& narrow)
{
    narrow.clear();
    for (wchar_t character : text) {
        if (character > 0x7F)
            return false;
        // from_chars reads a point and no comma: "1,5" goes on as "1.5".
        narrow += static_cast<char>(character == L',' ? L'.' : character);
    }
    // from_chars takes a leading minus but no plus, so the plus is dropped first.
    if (!narrow.empty() && narrow.front() == '+')
        narrow.erase(0, 1);
    return !narrow.empty();
}

// The whole text must be used up: for an int, "12,5" becomes "12.5", reading stops at the point
// and the parse fails. A value outside T's range fails through `error`.
template <typename T>
bool ParseNumber(const std::wstring& text, T& value)
{
    std::string narrow;
    if (!Narrow(Trimmed(text), narrow))
        return false;
    const char* end = narrow.data() + narrow.size();
    const auto [stop, error] = std::from_chars(narrow.data(), end, value);
    // from_chars also reads "inf" and "nan" as floating-point values; they are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (error == std::errc() && !std::isfinite(value))
            return false;
    }
    return error == std::errc() && stop == end;
}

// Without a precision to_chars writes the shortest text that reads back as the same double, at
// most 24 characters, so the buffer suffices. The decimal sign shown is a point.
std::wstring NumberText(double value)
{
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::wstring text;
    for (const char* c = buffer; c != end; ++c)
        text += static_cast<wchar_t>(*c);
    return text;
}

// Null also when the control exists but is of another class; the callers then skip the exchange.
template <typename T>
T* ControlOf(DataExchange& exchange, unsigned id)
{
    return dynamic_cast<T*>(exchange.Control(id));
}

// Moves `value` into the control, or out of it when saving.
template <typename Control, typename Value, typename Get, typename Set>
void Exchange(DataExchange& exchange, unsigned id, Value& value, Get get, Set set)
{
    auto* control = ControlOf<Control>(exchange, id);
    if (!control)
        return;
    if (exchange.IsSaving())
        value = get(*control);
    else
        set(*control, value);
}

template <typename T>
void ExchangeNumber(DataExchange& exchange, unsigned id, T& value, const wchar_t* message)
{
    Wnd* control = exchange.Control(id);
    if (!control)
        return;
    if (!exchange.IsSaving()) {
        control->SetWindowText(std::is_integral_v<T> ? std::to_wstring(value) : NumberText(static_cast<double>(value)));
        return;
    }
    // Parsed apart from `value`, so text that fails leaves the member as it was.
    T parsed{};
    if (ParseNumber(control->GetWindowText(), parsed))
        value = parsed;
    else
        exchange.Fail(id, message);
}

} // namespace

Wnd* DataExchange::Control(unsigned id) const
{
    if (m_mode == Mode::Bind || m_failed)
        return nullptr;
    return m_dialog.GetDlgItem(id);
}

// Members saved before the failing one keep their new values: nothing is rolled back.
void DataExchange::Fail(unsigned id, const std::wstring& message)
{
    if (m_failed)
        return;
    m_failed = true;
    m_failedId = id;
    m_message = message;
}

void DDX_Text(DataExchange& exchange, unsigned id, std::wstring& value)
{
    Exchange<Wnd>(
        exchange, id, value, [](Wnd& control) { return control.GetWindowText(); },
        [](Wnd& control, const std::wstring& text) { control.SetWindowText(text); });
}

void DDX_Text(DataExchange& exchange, unsigned id, int& value)
{
    ExchangeNumber(exchange, id, value, L"Wprowadź liczbę całkowitą.");
}

void DDX_Text(DataExchange& exchange, unsigned id, double& value)
{
    ExchangeNumber(exchange, id, value, L"Wprowadź liczbę.");
}

void DDX_Check(DataExchange& exchange, unsigned id, int& value)
{
    Exchange<ButtonCtrl>(
        exchange, id, value, [](ButtonCtrl& button) { return button.GetCheck(); },
        [](ButtonCtrl& button, int check) { button.SetCheck(check); });
}

void DDX_Radio(DataExchange& exchange, unsigned id, int& value)
{
    Wnd* first = exchange.Control(id);
    if (!first)
        return;
    // Counts radio buttons alone: a label between two of them does not shift the index. When
    // loading, a value that matches no index, such as -1, unchecks the whole group.
    int index = 0;
    if (exchange.IsSaving())
        value = -1;
    for (Wnd* member : DialogNavigation::GroupOf(*first)) {
        auto* radio = dynamic_cast<ButtonCtrl*>(member);
        if (!radio || !radio->IsRadioButton())
            continue;
        if (exchange.IsSaving()) {
            if (radio->GetCheck() == BST_CHECKED)
                value = index;
        } else {
            radio->SetCheck(index == value ? BST_CHECKED : BST_UNCHECKED);
        }
        ++index;
    }
}

void DDX_CBIndex(DataExchange& exchange, unsigned id, int& value)
{
    Exchange<ComboBoxCtrl>(
        exchange, id, value, [](ComboBoxCtrl& combo) { return combo.GetCurSel(); },
        [](ComboBoxCtrl& combo, int index) { combo.SetCurSel(index); });
}

void DDX_CBString(DataExchange& exchange, unsigned id, std::wstring& value)
{
    auto* combo = ControlOf<ComboBoxCtrl>(exchange, id);
    if (!combo)
        return;
    if (exchange.IsSaving()) {
        value = combo->GetWindowText();
        return;
    }
    // A drop-down list shows only items: the first one starting with the
    // value; a drop-down takes the text as it is.
    if (combo->IsDropDownList())
        combo->SelectString(-1, value);
    else
        combo->SetText(value);
}

void DDX_Control(DataExchange& exchange, unsigned id, Wnd& control)
{
    if (exchange.GetMode() == DataExchange::Mode::Bind)
        exchange.GetDialog().BindControl(id, control);
}
