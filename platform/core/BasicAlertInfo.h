#pragma once
#include <string>

// What a module learns of an alert that uses one of its arguments.
class BasicAlertInfo {
public:
    explicit BasicAlertInfo(std::wstring alertName) : m_alertName(std::move(alertName)) {}

    const std::wstring& GetAlertName() const { return m_alertName; }

    bool operator<(const BasicAlertInfo& other) const { return m_alertName < other.m_alertName; }

private:
    std::wstring m_alertName;
};
