/*
 * Passes the display-option calls on to the table consumer and keeps no parameter values itself.
 * Without a consumer, changes do nothing and queries return a fallback value. The style calls
 * ignore their first argument, because they act on the consumer's active style. A style preview is
 * started by one call and then ended by either the cancel or the apply call.
 */
#include "commands/TableDisplayOptionsModule.h"

#include "platform/modules/table/TableConsumer.h"

void TableDisplayOptionsModule::ChangeParam(int part, int param, int value)
{
    if (m_consumer)
        m_consumer->ChangeTdsParams(part, param, static_cast<std::uint32_t>(value));
}

int TableDisplayOptionsModule::GetParam(int part, int param) const
{
    return m_consumer ? static_cast<int>(m_consumer->GetTdsParams(part, param)) : kStyleValue;
}

void TableDisplayOptionsModule::ApplyParams()
{
    if (m_consumer)
        m_consumer->ApplyTdsParams();
}

void TableDisplayOptionsModule::CancelParams()
{
    if (m_consumer)
        m_consumer->CancelTdsParams();
}

void TableDisplayOptionsModule::Restore(int kind)
{
    if (m_consumer)
        m_consumer->ResetTdsParams(kind);
}

void TableDisplayOptionsModule::RestoreAll()
{
    // Goes through the call above with kind 0, so a missing consumer is handled there.
    Restore(0);
}

void TableDisplayOptionsModule::Redraw(int)
{
    if (m_consumer) {
        // The heights are invalidated first, so that the redraw does not rely on the old ones.
        m_consumer->InvalidateHeights();
        m_consumer->RedrawCurrentTable();
    }
}

int TableDisplayOptionsModule::GetStyleId(int) const
{
    return m_consumer ? m_consumer->GetActiveStyleId() : 0;
}

bool TableDisplayOptionsModule::PreviewStyle(int, int styleId)
{
    return m_consumer && m_consumer->PreviewActiveStyle(styleId);
}

void TableDisplayOptionsModule::CancelPreviewStyle(int)
{
    if (m_consumer)
        m_consumer->CancelActivePreviewStyle();
}

void TableDisplayOptionsModule::ApplyPreviewStyle(int)
{
    if (m_consumer)
        m_consumer->ApplyActivePreviewStyle();
}

std::shared_ptr<StyleBase> TableDisplayOptionsModule::GetDefaultStyle(int) const
{
    return m_consumer ? m_consumer->DefaultStyle() : nullptr;
}
