#pragma once
#include "platform/core/GeneralSettingsGroupManagerBase.h"

// A settings group that is known only by its number.
class TestSettingsGroup : public GeneralSettingsGroupManagerBase {
public:
    explicit TestSettingsGroup(unsigned number) : m_number(number) {}

    void CreateGroup(GeneralSettingsGroupBase& /*group*/, bool /*fromCurrent*/) override {}
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return m_number; }
    std::wstring GetSettingsFilePath(bool /*current*/) const override { return {}; }
    std::wstring GetRootName() const override { return L"Test"; }

private:
    unsigned m_number;
};
