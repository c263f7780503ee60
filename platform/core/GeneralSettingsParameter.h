#pragma once
#include <memory>
#include <string>

class GeneralSettingsParametersContainer;
class Settings;

// One entry of an options page: a settings node to edit, or a category of
// sub-parameters, or both (a node whose children are edited below it).
class GeneralSettingsParameter {
public:
    // `node` may be null for a parameter that is only a category.
    explicit GeneralSettingsParameter(Settings* node);
    virtual ~GeneralSettingsParameter();
    GeneralSettingsParameter(const GeneralSettingsParameter&) = delete;
    GeneralSettingsParameter& operator=(const GeneralSettingsParameter&) = delete;

    Settings* GetNode() const { return m_node; }
    // The sub-parameters, null when the parameter has none.
    GeneralSettingsParametersContainer* GetSubParameters() const { return m_subParameters.get(); }
    // Makes the category of sub-parameters (once; later calls answer the same one).
    GeneralSettingsParametersContainer& MakeSubParameters(const std::wstring& caption);

private:
    Settings* m_node;
    std::unique_ptr<GeneralSettingsParametersContainer> m_subParameters;
};
