/*
 * Forwards the display commands of a grid module's tab to DisplayOptions. Each handler asks
 * Module() afresh instead of keeping the pointer, so a command acts on the module that is current
 * when it arrives. The style handlers pass a fixed style kind, while the colour handlers first
 * translate the control id into a part and parameter through the table in m_setup. A gallery
 * preview arrives as change notifications followed by cancel or apply, and m_options is the object
 * shared by those calls.
 */
#include "commands/ModuleDisplayTarget.h"

#include "commands/IDisplayOptionsModule.h"

namespace {

// The grid modules have one style kind each.
constexpr int kStyleKind = 0;
constexpr int kWindowPart = 0;

} // namespace

// Setup holds the noun as a bare pointer and the tables as spans, so the text and arrays behind
// them must outlive this target.
ModuleDisplayTarget::ModuleDisplayTarget(Setup setup, DisplayOptions::ColourDialog colourDialog)
    : m_setup(setup), m_options(std::move(colourDialog), {})
{
}

void ModuleDisplayTarget::OnStyle() { m_options.EditStyle(Module(), kStyleKind, m_setup.noun); }

// The gallery is looked up by id on each update, so no control pointer is stored here.
void ModuleDisplayTarget::OnUpdateStyleGallery(CmdUI* ui)
{
    m_options.UpdateStyleGallery(Module(), kStyleKind, FindRibbonGallery(m_setup.styleGallery), ui);
}

void ModuleDisplayTarget::OnStyleFill(NotifyHeader*, LResult* result)
{
    m_options.FillStyleGallery(Module(), kStyleKind, true, result);
}

void ModuleDisplayTarget::OnStylePreviewChange(NotifyHeader* header, LResult*)
{
    m_options.StylePreviewChanged(Module(), kStyleKind, kWindowPart, GalleryOf(header));
}

void ModuleDisplayTarget::OnStylePreviewCancel(NotifyHeader*, LResult*)
{
    m_options.StylePreviewCancelled(Module(), kStyleKind, kWindowPart);
}

void ModuleDisplayTarget::OnStylePreviewApply(NotifyHeader*, LResult*)
{
    m_options.StylePreviewApplied(Module(), kStyleKind, kWindowPart);
}

// The result tells whether the id is in the colour table, not whether a module was there to take
// the change. An unknown id returns false and touches nothing.
bool ModuleDisplayTarget::OnColourChange(unsigned id, NotifyHeader* header, LResult*)
{
    const ColourParam* colour = FindColourParam(m_setup.colours, id);
    if (colour)
        m_options.ColourPreviewChanged(Module(), colour->part, colour->param, GalleryOf(header));
    return colour != nullptr;
}

// Cancelling needs only the part, whereas the change above also names the parameter and the
// gallery.
bool ModuleDisplayTarget::OnColourCancel(unsigned id, NotifyHeader*, LResult*)
{
    const ColourParam* colour = FindColourParam(m_setup.colours, id);
    if (colour)
        m_options.ColourPreviewCancelled(Module(), colour->part);
    return colour != nullptr;
}

// The table entry serves only to recognise the id here; applying passes on neither part nor
// parameter.
bool ModuleDisplayTarget::OnColourApply(unsigned id, NotifyHeader*, LResult*)
{
    const ColourParam* colour = FindColourParam(m_setup.colours, id);
    if (colour)
        m_options.ColourPreviewApplied(Module());
    return colour != nullptr;
}

bool ModuleDisplayTarget::OnColourQuery(unsigned id, NotifyHeader*, LResult* result)
{
    const ColourParam* colour = FindColourParam(m_setup.colours, id);
    if (colour)
        DisplayOptions::ColourQuery(Module(), colour->part, colour->param, result);
    return colour != nullptr;
}

// Larger, smaller and restore all pass through this virtual method, so a subclass can redirect the
// three commands with one override.
void ModuleDisplayTarget::ChangeFont(int value) { DisplayOptions::ChangeFontSize(Module(), m_setup.fonts, value); }

void ModuleDisplayTarget::OnFontLarger() { ChangeFont(IDisplayOptionsModule::kFontLarger); }

void ModuleDisplayTarget::OnFontSmaller() { ChangeFont(IDisplayOptionsModule::kFontSmaller); }

void ModuleDisplayTarget::OnFontRestore() { ChangeFont(IDisplayOptionsModule::kStyleValue); }

void ModuleDisplayTarget::OnRestore() { DisplayOptions::Restore(Module(), kWindowPart); }
