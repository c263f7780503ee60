#pragma once
#include <string>
#include <variant>

// One current value of a series: absent (the provider has none, e.g. no
// trade yet today), a number, or a text (a session phase, a status code).
class ValueCS {
public:
    ValueCS() = default;
    explicit ValueCS(double number) : m_value(number) {}
    explicit ValueCS(std::wstring text) : m_value(std::move(text)) {}

    bool IsPresent() const { return !std::holds_alternative<std::monostate>(m_value); }
    bool IsNumber() const { return std::holds_alternative<double>(m_value); }
    // 0 when the value is not a number.
    double GetNumber() const { return IsNumber() ? std::get<double>(m_value) : 0.0; }
    // Empty when the value is not a text.
    std::wstring GetText() const
    {
        const auto* text = std::get_if<std::wstring>(&m_value);
        return text ? *text : std::wstring{};
    }

    bool operator==(const ValueCS&) const = default;

private:
    std::variant<std::monostate, double, std::wstring> m_value;
};
