#pragma once
#include "platform/core/AlertExprArgDesc.h"

#include <string>

// What is carried by a drag inside the program: an alert argument (a cell of
// a quote table, a statistic, a value of the orders sheet) or, in subclasses,
// an instrument. A drop target looks at the kind it accepts and ignores the
// rest.
class DDBaseDataObject {
public:
    virtual ~DDBaseDataObject() = default;

    // Makes the object carry an argument of `moduleName` that is not a series.
    void SetupAlertArg(const std::wstring& moduleName, unsigned id, const std::wstring& name,
                       const std::wstring& description);
    // Carries a ready description (a series-based argument of an instrument).
    void SetupAlertArg(const AlertExprArgDesc& description) { m_argument = description; }
    // Invalid when the object carries no argument.
    const AlertExprArgDesc& GetAlertArgDescription() const { return m_argument; }

    // A short text that names what is dragged.
    virtual std::wstring GetText() const { return m_argument.GetArgumentName(); }

private:
    AlertExprArgDesc m_argument;
};
