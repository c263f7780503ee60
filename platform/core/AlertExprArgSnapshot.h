#pragma once
#include "platform/core/AlertExprArgDesc.h"

// An argument and its value at the moment an alert fired.
class AlertExprArgSnapshot {
public:
    AlertExprArgSnapshot(const AlertExprArgDesc& description, double value)
        : m_description(description), m_value(value)
    {
    }

    const AlertExprArgDesc& GetDescription() const { return m_description; }
    double GetValue() const { return m_value; }

    // By argument; one snapshot per argument in a fired alert's record.
    bool operator<(const AlertExprArgSnapshot& other) const { return m_description < other.m_description; }

private:
    AlertExprArgDesc m_description;
    double m_value;
};
