/*
 * Passes the options calls on to the active transactions monitor, looked up afresh for each call,
 * so a change of the active monitor between two calls is followed. The methods other than Exists
 * use the monitor at once, so Exists has to be true first.
 */
#include "moreoptions/TransactionsMonitorOptionsModule.h"

#include "platform/modules/tmonitor/TMActiveObject.h"

bool TransactionsMonitorOptionsModule::Exists() const
{
    return TransactionsMonitorActiveObject() != nullptr;
}

int TransactionsMonitorOptionsModule::Get(int group, int parameter) const
{
    return TransactionsMonitorActiveObject()->GetDSParam(group, parameter);
}

void TransactionsMonitorOptionsModule::Change(int group, int parameter, int value)
{
    TransactionsMonitorActiveObject()->ChangeDSParam(group, parameter, value);
}

void TransactionsMonitorOptionsModule::Apply()
{
    TransactionsMonitorActiveObject()->ApplyDSParam();
}

void TransactionsMonitorOptionsModule::Cancel()
{
    TransactionsMonitorActiveObject()->CancelDSParam();
}

void TransactionsMonitorOptionsModule::Restore()
{
    TransactionsMonitorActiveObject()->RestoreDSParam();
}

std::shared_ptr<StyleBase> TransactionsMonitorOptionsModule::CurrentStyle() const
{
    return TransactionsMonitorActiveObject()->Style();
}

void TransactionsMonitorOptionsModule::UseStyle(int styleId)
{
    TMActiveObject* monitor = TransactionsMonitorActiveObject();
    // Two steps in a fixed order: the id is set as the preview style, then the second call, which
    // carries no value, applies it.
    monitor->SetValue(TMActiveObject::ctxPreviewStyle, styleId);
    monitor->SetValue(TMActiveObject::ctxApplyPreview);
}
