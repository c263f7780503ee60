#pragma once
#include "platform/core/GeneralSettingsGroupMangerWithDefaultObject.h"

#include <memory>

class IGenericModule;

// The orders sheet's settings group "Arkusz zleceń" (group 3): one
// parameter, "Szablon arkusza", the sheet file new sheet windows start from.
// Its files are "Arkusz zlecen/current_Default.v4sOS" (the user's) and
// "InstallSettings/Arkusz zlecen/base_Default.v4sOS" (the factory
// template), root "OrdersSheetObject".
class OrdersSheetGeneralSettingsGroup : public GeneralSettingsGroupMangerWithDefaultObject {
public:
    static constexpr unsigned kGroupNumber = 3;
    static constexpr wchar_t kRootName[] = L"OrdersSheetObject";
    static constexpr wchar_t kTemplateKey[] = L"TemplateObjectNodePath";
    static constexpr wchar_t kFolder[] = L"Arkusz zlecen";

    // `module` names the sheet files; throws std::invalid_argument when null.
    explicit OrdersSheetGeneralSettingsGroup(const IGenericModule* module);

    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override;
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return kGroupNumber; }
    std::wstring GetSettingsFilePath(bool current) const override;
    std::wstring GetRootName() const override { return kRootName; }
    void LoadDefaultObjectFile(const std::shared_ptr<Settings>& node) override;

    // The template new windows start from: the current file's
    // "DefaultObject" (copied from the factory file at first use, and saved),
    // else the current node itself when it has "General", else none.
    std::shared_ptr<Settings> GetDefaultObject();

private:
    const IGenericModule* m_module;
};
