/*
 * Holds the one host pointer the main tabs share, with a do-nothing host standing in while none is
 * set.
 */
#include "commands/IMainTabsHost.h"

#include "platform/modules/indicators/TAPointerFactory.h"

namespace {

IMainTabsHost* g_host = nullptr;

} // namespace

IMainTabsHost& IMainTabsHost::Get()
{
    static IMainTabsHost empty;
    return g_host ? *g_host : empty;
}

// The pointer is not owned; passing null brings back the empty host.
void IMainTabsHost::Set(IMainTabsHost* host) { g_host = host; }

IMainTabsHost::IndicatorDescriptions IMainTabsHost::GetIndicatorDescriptions() const
{
    TAPointerFactory::DescriptionMap map;
    TAPointerFactory::GetMapDescriptions(map);
    IndicatorDescriptions descriptions;
    // A group with no descriptions gets no key in the result.
    for (const auto& [group, list] : map)
        for (const auto& description : list)
            descriptions[static_cast<int>(group)].push_back({description->name, static_cast<int>(description->type)});
    return descriptions;
}
