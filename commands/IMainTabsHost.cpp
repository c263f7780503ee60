#include "commands/IMainTabsHost.h"

namespace {

IMainTabsHost* g_host = nullptr;

} // namespace

IMainTabsHost& IMainTabsHost::Get()
{
    static IMainTabsHost empty;
    return g_host ? *g_host : empty;
}

void IMainTabsHost::Set(IMainTabsHost* host) { g_host = host; }
