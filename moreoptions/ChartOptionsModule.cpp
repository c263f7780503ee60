/*
 * Passes each request for display parameters on to the static calls of ActiveObjectsContainer,
 * adding the context where the call takes one. No chart is stored, so a request acts on whatever
 * is active at that moment.
 */
#include "moreoptions/ChartOptionsModule.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartDisplayParams.h"

bool ChartOptionsModule::Exists() const
{
    if (!ActiveObjectsContainer::GetActiveChart())
        return false;
    // The drawing context needs an active formation besides the chart; for the other contexts an
    // active chart is enough.
    return m_context != ChartDisplayParams::kDrawingContext || ActiveObjectsContainer::IsFormationActive();
}

int ChartOptionsModule::Get(int /*group*/, int parameter) const
{
    return ActiveObjectsContainer::GetCbsParams(m_context, parameter);
}

void ChartOptionsModule::Change(int /*group*/, int parameter, int value)
{
    ActiveObjectsContainer::ChangeCbsParams(m_context, parameter, value);
}

void ChartOptionsModule::Apply()
{
    ActiveObjectsContainer::ApplyCbsParams();
}

void ChartOptionsModule::Cancel()
{
    ActiveObjectsContainer::CancelCbsParams();
}

void ChartOptionsModule::Restore()
{
    ActiveObjectsContainer::CbsRestore(m_context);
}

void ChartOptionsModule::Redraw()
{
    ActiveObjectsContainer::RedrawDialogAfterStyleChanged(m_context);
}

std::shared_ptr<StyleBase> ChartOptionsModule::CurrentStyle() const
{
    return ActiveObjectsContainer::GetStyle(m_context);
}

void ChartOptionsModule::UseStyle(int styleId)
{
    // The style is chosen first, because OnApplyStyle takes no id and relies on the choice already
    // made.
    ActiveObjectsContainer::OnChangeStyle(m_context, styleId);
    ActiveObjectsContainer::OnApplyStyle();
}
