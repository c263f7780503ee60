/*
 * Keeps an ordered list of owned parameters; a category is a parameter that owns another such
 * container, so pages can nest.
 */
#include "platform/core/GeneralSettingsParametersContainer.h"

#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/Settings.h"

GeneralSettingsParametersContainer::GeneralSettingsParametersContainer(std::wstring caption)
    : m_caption(std::move(caption))
{
}

GeneralSettingsParametersContainer::~GeneralSettingsParametersContainer() = default;

GeneralSettingsParameter& GeneralSettingsParametersContainer::AddParameter(Settings& node)
{
    return AddParameter(std::make_unique<GeneralSettingsParameter>(&node));
}

// The parameter must not be null, since it is dereferenced at once. The answered reference is to
// the heap object, so it survives growth of the vector and ends with RemoveAllParameters or the
// container.
GeneralSettingsParameter& GeneralSettingsParametersContainer::AddParameter(
    std::unique_ptr<GeneralSettingsParameter> parameter)
{
    m_parameters.push_back(std::move(parameter));
    return *m_parameters.back();
}

GeneralSettingsParametersContainer& GeneralSettingsParametersContainer::AddParameterWithSubParameters(Settings& node)
{
    return AddParameter(node).MakeSubParameters(node.GetDisplayName());
}

void GeneralSettingsParametersContainer::RemoveAllParameters()
{
    m_parameters.clear();
}
