/*
 * Reads a SimpleValue as whichever kind the caller wants. Each reader tries its own kind first;
 * the unsigned and boolean readers then convert through AsDouble, which gives 0 for empty, text
 * and object values.
 */
#include "platform/util/SimpleValue.h"

#include "platform/util/Number2String.h"

#include <cmath>
#include <limits>

double SimpleValue::AsDouble() const
{
    if (const auto* number = std::get_if<double>(&m_value))
        return *number;
    if (const auto* whole = std::get_if<unsigned>(&m_value))
        return *whole;
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag ? 1.0 : 0.0;
    return 0.0;
}

unsigned SimpleValue::AsUnsigned() const
{
    if (const auto* whole = std::get_if<unsigned>(&m_value))
        return *whole;
    const double number = AsDouble();
    // Truncates toward zero; what does not fit an unsigned gives 0.
    if (!std::isfinite(number) || number < 0.0 || number > std::numeric_limits<unsigned>::max())
        return 0;
    return static_cast<unsigned>(number);
}

bool SimpleValue::AsBool() const
{
    if (const auto* flag = std::get_if<bool>(&m_value))
        return *flag;
    return AsDouble() != 0.0;
}

std::wstring SimpleValue::AsText() const
{
    if (const auto* text = std::get_if<std::wstring>(&m_value))
        return *text;
    // Booleans are left out and give "", although they read as numbers elsewhere.
    if (std::holds_alternative<double>(m_value) || std::holds_alternative<unsigned>(m_value))
        return Number2String::ToString(AsDouble(), -1);
    return {};
}

const std::shared_ptr<SimpleValueObject>& SimpleValue::AsObject() const
{
    // A lasting empty pointer, so the returned reference is valid for other kinds too.
    static const std::shared_ptr<SimpleValueObject> none;
    const auto* object = std::get_if<std::shared_ptr<SimpleValueObject>>(&m_value);
    return object ? *object : none;
}
