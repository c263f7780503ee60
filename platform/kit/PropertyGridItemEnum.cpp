/*
 * Keeps the choice as an index into the constraint list, -1 for none, and finds it by data or by
 * text. Constraints are only ever appended, so a stored index stays right as the list grows.
 */
#include "platform/kit/PropertyGridItemEnum.h"

void PropertyGridItemEnum::AddConstraint(std::wstring text, std::intptr_t data)
{
    m_constraints.push_back({std::move(text), data});
}

bool PropertyGridItemEnum::SetCurrentData(std::intptr_t data)
{
    for (std::size_t i = 0; i < m_constraints.size(); ++i)
        if (m_constraints[i].data == data) {
            m_current = static_cast<int>(i);
            return true;
        }
    // Unknown data clears the choice, whereas SetValue keeps the old one when no text matches.
    m_current = -1;
    return false;
}

std::intptr_t PropertyGridItemEnum::GetCurrentData(std::intptr_t none) const
{
    return m_current < 0 ? none : m_constraints[static_cast<std::size_t>(m_current)].data;
}

std::wstring PropertyGridItemEnum::GetValue() const
{
    return m_current < 0 ? std::wstring() : m_constraints[static_cast<std::size_t>(m_current)].text;
}

bool PropertyGridItemEnum::SetValue(const std::wstring& text)
{
    // Of two constraints with the same text the first is taken, whatever their data.
    for (std::size_t i = 0; i < m_constraints.size(); ++i)
        if (m_constraints[i].text == text) {
            m_current = static_cast<int>(i);
            return true;
        }
    return false;
}

std::vector<std::wstring> PropertyGridItemEnum::GetConstraints() const
{
    std::vector<std::wstring> texts;
    for (const Constraint& constraint : m_constraints)
        texts.push_back(constraint.text);
    return texts;
}
