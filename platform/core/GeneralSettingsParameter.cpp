/*
 * Holds an optional settings node and creates its category on demand.
 */
#include "platform/core/GeneralSettingsParameter.h"

#include "platform/core/GeneralSettingsParametersContainer.h"

GeneralSettingsParameter::GeneralSettingsParameter(Settings* node) : m_node(node) {}

// Defined here because unique_ptr needs the container's complete type to delete it.
GeneralSettingsParameter::~GeneralSettingsParameter() = default;

GeneralSettingsParametersContainer& GeneralSettingsParameter::MakeSubParameters(const std::wstring& caption)
{
    // Later calls ignore `caption`.
    if (!m_subParameters)
        m_subParameters = std::make_unique<GeneralSettingsParametersContainer>(caption);
    return *m_subParameters;
}
