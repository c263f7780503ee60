/*
 * Passes the option calls on to the session statistics module, looked up again through the
 * mediator for each call. The calls use the result of Statistics() directly, so the module must
 * exist before one is made.
 */
#include "moreoptions/SessionStatisticsOptionsModule.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/ObjectWithStyle.h"
#include "platform/core/PluginBase.h"
#include "sessionstatistics/ISessionStatisticsModule.h"

ObjectWithStyle* SessionStatisticsOptionsModule::Statistics()
{
    // Null when there is no mediator, no statistics module, or one that is not an ObjectWithStyle.
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? dynamic_cast<ObjectWithStyle*>(mediator->GetSessionStatisticsModule()) : nullptr;
}

int SessionStatisticsOptionsModule::Get(int group, int parameter) const
{
    return Statistics()->GetDSParam(group, parameter);
}

void SessionStatisticsOptionsModule::Change(int group, int parameter, int value)
{
    Statistics()->ChangeDSParam(group, parameter, value);
}

void SessionStatisticsOptionsModule::Apply()
{
    Statistics()->ApplyDSParam();
}

void SessionStatisticsOptionsModule::Cancel()
{
    Statistics()->CancelDSParam();
}

void SessionStatisticsOptionsModule::Restore()
{
    Statistics()->DSRestore();
}

void SessionStatisticsOptionsModule::Redraw()
{
    // The redraw comes from announcing a style change, even if no value changed.
    Statistics()->ForceStyleChangedNotification();
}

std::shared_ptr<StyleBase> SessionStatisticsOptionsModule::CurrentStyle() const
{
    return Statistics()->Style();
}

void SessionStatisticsOptionsModule::UseStyle(int styleId)
{
    ObjectWithStyle* statistics = Statistics();
    // The style is first set as the preview, since ApplyPreviewStyle takes no id and works on that
    // preview.
    statistics->OnPreviewStyleChanged(styleId);
    statistics->ApplyPreviewStyle();
}
