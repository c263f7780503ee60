/*
 * Appends pairs of description and value and reads them back by position. Both accessors go
 * through Entry, which checks the index and throws under the name of the accessor that was called.
 */
#include "platform/core/AlertExprArgList.h"

#include "platform/core/ValmoroException.h"

void AlertExprArgList::Attach(const AlertExprArgDesc& description, const AlertExprArgValue& value)
{
    m_entries.emplace_back(description, value);
}

const AlertExprArgDesc& AlertExprArgList::ArgDescription(std::size_t index) const
{
    return Entry(index, L"AlertExprArgList::ArgDescription").first;
}

const AlertExprArgValue& AlertExprArgList::ArgValue(std::size_t index) const
{
    return Entry(index, L"AlertExprArgList::ArgValue").second;
}

const std::pair<AlertExprArgDesc, AlertExprArgValue>& AlertExprArgList::Entry(std::size_t index,
                                                                             const wchar_t* function) const
{
    // Valid indices run from 0 to size - 1, so an empty list refuses even 0.
    if (index >= m_entries.size())
        VALMORO_THROW_INVALID_ARGUMENT(ValmoroException::CoreSource, function);
    return m_entries[index];
}
