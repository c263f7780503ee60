/*
 * Builds the UTF-8 text once, at construction, so what() only returns a pointer.
 */
#include "platform/core/ValmoroException.h"

#include "platform/util/TextHelper.h"

// m_what reads the members, not the moved-from parameters, so it must stay declared after them.
ValmoroException::ValmoroException(std::wstring source, std::wstring function, int line,
                                   std::wstring message)
    : m_source(std::move(source)),
      m_function(std::move(function)),
      m_line(line),
      m_message(std::move(message)),
      m_what(TextHelper::ToUtf8(m_function + L"(" + std::to_wstring(m_line) + L"): " + m_message))
{
}
