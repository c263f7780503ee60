/*
 * Carries out the display-options actions on whichever module the caller passes in. A hovered
 * style or colour is first given to the module as a preview, then a cancel drops it or an apply
 * commits it; most steps end by redrawing the part concerned. Between calls this object keeps only
 * the pending "Więcej kolorów" choice and the last fill answer, so the change, cancel and apply of
 * one gallery must go to the same instance.
 */
#include "commands/DisplayOptions.h"

#include "commands/CmdTargetBase.h"
#include "commands/IDisplayOptionsModule.h"
#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryItem.h"
#include "platform/ui/CmdUI.h"
#include "styles/StyleEditModeHandler.h"

#include <utility>

// An empty style editor is replaced by the application's edit mode. An empty colour dialog stays
// empty, and applying "Więcej kolorów" then just commits.
DisplayOptions::DisplayOptions(ColourDialog colourDialog, StyleEditor styleEditor)
    : m_colourDialog(std::move(colourDialog)), m_styleEditor(std::move(styleEditor))
{
    if (!m_styleEditor)
        m_styleEditor = [](const std::wstring& title, const std::shared_ptr<StyleBase>& style) {
            StyleEditModeHandler::Instance().EditStyle(title, style);
        };
}

// The gallery is enabled even without a module; only the check mark is then left alone.
void DisplayOptions::UpdateStyleGallery(IDisplayOptionsModule* module, int kind, ControlGallery* gallery,
                                        CmdUI* ui) const
{
    if (module && gallery)
        gallery->SetCheckedItem(module->GetStyleId(kind));
    ui->Enable(true);
}

void DisplayOptions::FillStyleGallery(IDisplayOptionsModule* module, int kind, bool editDefaultAllowed,
                                      LResult* result, long long backgroundColour)
{
    if (!module)
        return;
    StylePreviewGalleryHelper::SpecialStylesInfo info;
    info.defaultStyle = module->GetDefaultStyle(kind);
    info.checkedStyleId = module->GetStyleId(kind);
    info.editDefaultAllowed = editDefaultAllowed;
    info.backgroundColour = backgroundColour;
    StylePreviewGalleryHelper::AnswerFillRequest(std::move(info), m_fillAnswer, result);
}

void DisplayOptions::StylePreviewChanged(IDisplayOptionsModule* module, int kind, int part,
                                         const ControlGallery* gallery)
{
    const GalleryItem* item = CmdTargetBase::HotItemOf(gallery);
    // The redraw happens only when the module reports that it took the preview.
    if (module && item && module->PreviewStyle(kind, item->GetID()))
        module->Redraw(part);
}

void DisplayOptions::StylePreviewCancelled(IDisplayOptionsModule* module, int kind, int part)
{
    if (!module)
        return;
    module->CancelPreviewStyle(kind);
    module->Redraw(part);
}

void DisplayOptions::StylePreviewApplied(IDisplayOptionsModule* module, int kind, int part)
{
    if (!module)
        return;
    module->ApplyPreviewStyle(kind);
    module->Redraw(part);
}

std::wstring DisplayOptions::EditStyleTitle(const std::wstring& noun) { return L"Podgląd i edycja stylu " + noun; }

// The default style also supplies the type for the lookup, so without it the result is null even
// for a positive id. With id 7 the named style 7 of that type is returned, or the default if there
// is none; ids of 0 and below go straight to the default.
std::shared_ptr<StyleBase> DisplayOptions::BoundStyle(int styleId, const std::shared_ptr<StyleBase>& moduleDefault)
{
    if (styleId > 0 && moduleDefault)
        if (auto named = StylesContainer::Instance().FindStyle(styleId, moduleDefault->GetType()))
            return named;
    return moduleDefault;
}

void DisplayOptions::EditStyle(IDisplayOptionsModule* module, int kind, const std::wstring& noun) const
{
    if (!module || !m_styleEditor)
        return;
    // A style the module offers as its own comes before the bound one. If neither exists, the
    // editor is not opened.
    auto style = module->GetOwnStyleToEdit(kind);
    if (!style)
        style = BoundStyle(module->GetStyleId(kind), module->GetDefaultStyle(kind));
    if (style)
        m_styleEditor(EditStyleTitle(noun), style);
}

void DisplayOptions::ColourPreviewChanged(IDisplayOptionsModule* module, int part, int param,
                                          const ControlGallery* gallery)
{
    // Any new hover drops an earlier "Więcej kolorów", even when the module or the item is
    // missing.
    m_moreColours.reset();
    const GalleryItem* item = CmdTargetBase::HotItemOf(gallery);
    if (!module || !item)
        return;
    const int id = item->GetID();
    // The part and parameter are stored because the apply is not told which gallery it came from.
    if (id == kMoreColoursItem) {
        // The dialog opens only when this item is picked; until then the
        // window shows its own colours.
        m_moreColours = PendingColour{part, param};
        module->CancelParams();
        module->Redraw(part);
        return;
    }
    // An ordinary item's id is the colour value itself; -2, the default item, is turned into
    // kStyleValue.
    module->ChangeParam(part, param, id == kDefaultColourItem ? IDisplayOptionsModule::kStyleValue : id);
    module->Redraw(part);
}

// The part only says what to redraw; CancelParams is not limited to it.
void DisplayOptions::ColourPreviewCancelled(IDisplayOptionsModule* module, int part)
{
    if (!module)
        return;
    module->CancelParams();
    module->Redraw(part);
}

void DisplayOptions::ColourPreviewApplied(IDisplayOptionsModule* module)
{
    if (!module)
        return;
    // Taken and cleared in one step before the dialog runs, so a later apply does not open it
    // again.
    if (const auto pending = std::exchange(m_moreColours, std::nullopt); pending && m_colourDialog) {
        const auto current = static_cast<COLORREF>(module->GetParam(pending->part, pending->param));
        // The test is on the optional, not on the colour, so black, which is 0, counts as a
        // choice.
        if (const auto chosen = m_colourDialog(current)) {
            module->ChangeParam(pending->part, pending->param, static_cast<int>(*chosen));
            // Called only for a colour from the dialog, after the parameter has its new value and
            // before the commit below.
            module->AfterCustomColour(pending->part);
        }
    }
    // Commits also after a cancelled dialog: earlier changes are not lost.
    module->ApplyParams();
}

void DisplayOptions::ColourQuery(IDisplayOptionsModule* module, int part, int param, LResult* result)
{
    if (module && result)
        *result = module->GetParam(part, param);
}

// Works through the list in order and redraws after each entry, so a part listed twice is redrawn
// twice; an empty list does nothing.
void DisplayOptions::ChangeFontSize(IDisplayOptionsModule* module, std::span<const FontParam> params, int value)
{
    if (!module)
        return;
    for (const FontParam& font : params) {
        module->ChangeParam(font.part, font.param, value);
        module->Redraw(font.part);
    }
}

void DisplayOptions::Restore(IDisplayOptionsModule* module, int part)
{
    if (!module)
        return;
    module->Restore(part);
    module->Redraw(part);
}

// The whole module is restored, but only the given part is redrawn from here.
void DisplayOptions::RestoreAll(IDisplayOptionsModule* module, int part)
{
    if (!module)
        return;
    module->RestoreAll();
    module->Redraw(part);
}
