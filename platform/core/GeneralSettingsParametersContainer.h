#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class GeneralSettingsParameter;
class Settings;

// The parameters of one options page (or of one category in it), in the
// order in which they are shown. The nodes belong to the page's settings
// tree, which outlives the container.
class GeneralSettingsParametersContainer {
public:
    explicit GeneralSettingsParametersContainer(std::wstring caption = {});
    virtual ~GeneralSettingsParametersContainer();
    GeneralSettingsParametersContainer(const GeneralSettingsParametersContainer&) = delete;
    GeneralSettingsParametersContainer& operator=(const GeneralSettingsParametersContainer&) = delete;

    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }

    // Appends a parameter editing `node`.
    GeneralSettingsParameter& AddParameter(Settings& node);
    // Appends a parameter of the caller's kind (a style parameter, ...).
    GeneralSettingsParameter& AddParameter(std::unique_ptr<GeneralSettingsParameter> parameter);
    // Appends `node` as a category whose caption is the node's display name
    // and answers the category, to which its sub-parameters are added.
    GeneralSettingsParametersContainer& AddParameterWithSubParameters(Settings& node);

    std::size_t GetParametersCount() const { return m_parameters.size(); }
    // The index must be below GetParametersCount().
    const GeneralSettingsParameter& GetParameter(std::size_t index) const { return *m_parameters[index]; }
    void RemoveAllParameters();

private:
    std::wstring m_caption;
    std::vector<std::unique_ptr<GeneralSettingsParameter>> m_parameters;
};
