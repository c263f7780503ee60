#pragma once
#include "platform/core/AlertExprArgDesc.h"
#include "platform/core/AlertExprArgValue.h"

#include <cstddef>
#include <utility>
#include <vector>

// The argument values of one update of a source, in the order attached.
class AlertExprArgList {
public:
    void Attach(const AlertExprArgDesc& description, const AlertExprArgValue& value);

    std::size_t ArgumentsCount() const { return m_entries.size(); }
    // Throw ValmoroException for an index past the end.
    const AlertExprArgDesc& ArgDescription(std::size_t index) const;
    const AlertExprArgValue& ArgValue(std::size_t index) const;

private:
    const std::pair<AlertExprArgDesc, AlertExprArgValue>& Entry(std::size_t index, const wchar_t* function) const;

    std::vector<std::pair<AlertExprArgDesc, AlertExprArgValue>> m_entries;
};
