/*
 * Formats a control's title and description as HTML tooltip content for the command bars, which
 * call back through an installed formatter.
 */
#include "ribbon/RibbonToolTipsManagement.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/Control.h"

ToolTipContext* RibbonToolTipsManagement::GetToolTipContext() const
{
    return &m_bars.GetToolTipContext();
}

std::wstring RibbonToolTipsManagement::Format(const Control& control) const
{
    if (control.GetTooltip().empty())
        return {};
    const std::wstring& description = control.GetDescription();
    std::wstring caption;
    std::wstring text;
    return CreateHTMLToolTipContent(
        description.empty() ? control.GetTooltip() : description + L"\n" + control.GetTooltip(), caption, text);
}

void RibbonToolTipsManagement::Install(const std::shared_ptr<RibbonToolTipsManagement>& toolTips)
{
    // The lambda holds a shared pointer, so the formatter keeps this object alive for as long as
    // the formatter itself exists.
    toolTips->m_bars.SetToolTipFormatter([toolTips](const Control& control) { return toolTips->Format(control); });
}
