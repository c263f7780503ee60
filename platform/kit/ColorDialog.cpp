/*
 * Hands the colour choice to a single runner shared by every ColorDialog and set through
 * SetRunner. DoModal passes it the new colour, and overwrites that colour only when the runner
 * returns one.
 */
#include "platform/kit/ColorDialog.h"

#include <utility>

namespace {

ColorDialog::Runner& InstalledRunner()
{
    static ColorDialog::Runner runner;
    return runner;
}

} // namespace

ColorDialog::ColorDialog(COLORREF newColor, COLORREF currentColor, Wnd* parent)
    : m_color(newColor), m_current(currentColor), m_parent(parent)
{
}

bool ColorDialog::DoModal()
{
    const Runner& runner = InstalledRunner();
    if (!runner)
        return false;
    const std::optional<COLORREF> chosen = runner(m_color, m_parent);
    if (!chosen)
        return false;
    m_color = *chosen;
    return true;
}

void ColorDialog::SetRunner(Runner runner)
{
    InstalledRunner() = std::move(runner);
}
