#include "app/ActualizeWndsTemplates.h"

#include "platform/core/ModuleDefaultFiles.h"
#include "platform/util/OFiles.h"

void ActualizeWndsTemplates::Execute()
{
    for (int kind : kModuleKinds)
        ActualizeOne(kind);
}

void ActualizeWndsTemplates::ActualizeOne(int kind)
{
    const std::wstring current = GetModuleDefaultFilePath(kind, true);
    if (!OFiles::FileExists(current))
        return;
    bool pointsAtTemplate = false;
    if (ReadTemplateObjectFlag(kind, pointsAtTemplate) && pointsAtTemplate)
        return;
    // Not checked: a failed copy leaves the old file, refreshed at the next update.
    OFiles::CopyFileOver(GetModuleDefaultFilePath(kind, false), current);
}
