/*
 * Keeps one target pointer for the whole process, null outside the mode; the target is not owned,
 * so it must be cleared before the target is destroyed.
 */
#include "app/StyleEditModeHandler.h"

namespace {
CmdTarget* g_target = nullptr;
}

CmdTarget* StyleEditModeHandler::GetCmdTarget()
{
    return g_target;
}

void StyleEditModeHandler::SetCmdTarget(CmdTarget* target)
{
    g_target = target;
}

void StyleEditModeHandler::LeaveEditStyleMode()
{
    g_target = nullptr;
}
