#include "app/GlobalSettingsV4ORBIS.h"

#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/Settings.h"

void GlobalSettingsV4ORBIS::AddEditionParameters(GeneralSettingsGroupBase& group, Settings& node)
{
    // Values are the tab manager's positions: 0 top, 1 left, 2 bottom, 3 right.
    AddOptionListParameter(group.Parameters(), node[L"PulpitTab"], L"Zakładki ekranów",
                           {{1, L"Po lewej"}, {3, L"Po prawej"}, {0, L"U góry"}, {2, L"U dołu"}});
}
