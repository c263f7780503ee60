/*
 * Carries values between a style object and the ribbon controls that edit it. The Update methods
 * show a style's value in the controls, the Preview methods write the highlighted entry to a
 * target or put the source's value back, and the Apply methods store the pick and call
 * PrepareEditedStyle on the helper. A gallery entry's id is itself the value, be it a colour, pen
 * style, width or point size. Controls are found by command id through the global ribbons factory,
 * and the colour dialog sits in one replaceable slot shared by the callers.
 */
#include "styles/StyleEditCmdHelper.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/DrawnFontFamily.h"
#include "platform/ui/Wnd.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "ribbon/ValmoroTab.h"
#include "styles/IStyleEditFrame.h"
#include "styles/StyleEditModeHandler.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Rounds halves away from zero: -5 * 1 / 2 gives -3. The product is 64-bit so that it cannot
// overflow, and the denominator must be positive.
int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

std::optional<COLORREF> RunKitColourDialog(COLORREF current)
{
    ColorDialog dialog(current, current, nullptr);
    // A dismissed dialog gives no value, which lets the callers keep the colour they had.
    if (!dialog.DoModal())
        return std::nullopt;
    return dialog.GetColor();
}

// One slot for the whole program, set to the kit's dialog on first use. It is returned by
// reference so that SetColourDialog can replace it.
StyleEditCmdHelper::ColourDialog& ColourDialogSlot()
{
    static StyleEditCmdHelper::ColourDialog dialog = RunKitColourDialog;
    return dialog;
}

// Gives nothing for a null style, an absent parameter or one that holds no pen, so callers need a
// single check. The pen is a copy: changes reach the style through SetGdiObject.
std::optional<Pen> PenOf(const StyleBase* style, int parameter)
{
    const std::optional<StyleGdiObject> object = style ? style->GetGdiObject(parameter) : std::nullopt;
    if (!object || !std::holds_alternative<Pen>(*object))
        return std::nullopt;
    return std::get<Pen>(*object);
}

std::optional<Font> FontOf(const StyleBase* style, int parameter)
{
    const std::optional<StyleGdiObject> object = style ? style->GetGdiObject(parameter) : std::nullopt;
    if (!object || !std::holds_alternative<Font>(*object))
        return std::nullopt;
    return std::get<Font>(*object);
}

// A combo shows the entry of its drop-down whose id is `id`, unless the
// user is browsing its list or typing in it. A value no entry has shows
// as `offList` when given, with no entry checked, else leaves the combo.
void ShowComboEntry(CmdUI& ui, int id, const std::optional<std::wstring>& offList = std::nullopt)
{
    ui.Enable(true);
    const std::vector<ControlComboBox*> combos = StyleEditCmdHelper::FindCommandCombos(ui.GetID());
    // One busy combo is enough to hold back the update, because the text set through `ui` belongs
    // to the command and not to a single combo.
    if (std::any_of(combos.begin(), combos.end(), StyleEditCmdHelper::IsComboBusy))
        return;
    for (ControlComboBox* combo : combos) {
        ControlGallery* gallery = StyleEditCmdHelper::ListOf(*combo);
        const ControlGalleryItems* items = gallery ? gallery->GetItems().get() : nullptr;
        for (int i = 0; items && i < items->GetItemCount(); ++i) {
            if (items->GetItem(i)->GetID() != id)
                continue;
            // The first combo with a matching entry decides: its list is checked, the command's
            // text is set and the search ends.
            gallery->SetCheckedItem(id);
            ui.SetText(items->GetItem(i)->GetCaption());
            return;
        }
    }
    if (!offList)
        return;
    // -1 clears the check, so no entry looks chosen beside a text that is not in the list.
    for (ControlComboBox* combo : combos)
        if (ControlGallery* gallery = StyleEditCmdHelper::ListOf(*combo))
            gallery->SetCheckedItem(-1);
    ui.SetText(*offList);
}

// The entry of a list picked or highlighted: a gallery's selection, or
// the drop-down selection of the combo that sent the notification.
const GalleryItem* PickedItem(const NotifyHeader* header)
{
    // The sender may be the gallery itself or a combo that owns one; the combo case follows.
    if (const ControlGallery* gallery = StyleEditCmdHelper::GalleryOf(header))
        return StyleEditCmdHelper::HighlightedItem(gallery);
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const auto* combo = header ? dynamic_cast<const ControlComboBox*>(notify->control) : nullptr;
    const ControlGallery* list = combo ? StyleEditCmdHelper::ListOf(*combo) : nullptr;
    if (!list || !list->GetItems())
        return nullptr;
    // The entry typed into the box, else the one highlighted in its list.
    const int typed = StyleEditCmdHelper::SelectedListIndex(header);
    return typed >= 0 ? list->GetItems()->GetItem(typed) : StyleEditCmdHelper::HighlightedItem(list);
}

} // namespace

// Also the list of sizes that ApplyFontSize accepts; a size missing here cannot be applied.
const std::vector<int>& StyleEditCmdHelper::FontSizes()
{
    static const std::vector<int> sizes = {4,  6,  8,  9,  10, 11, 12, 14, 16, 18,  20,  22,
                                           24, 26, 28, 32, 36, 48, 56, 72, 96, 120, 150};
    return sizes;
}

// The result is negative, which in Windows fonts means character height without the internal
// leading. 12 points at 96 dpi give -16.
int StyleEditCmdHelper::PointsToFontHeight(int points, int dpi)
{
    return -MulDiv(std::abs(points), dpi, 72);
}

// Ignores the sign, so -16 at 96 dpi gives 12 again. A dpi of zero or less gives 0 instead of a
// division by it.
int StyleEditCmdHelper::FontHeightToPoints(int height, int dpi)
{
    return dpi > 0 ? MulDiv(std::abs(height), 72, dpi) : 0;
}

// Changes just the parts that are given and keeps the rest of the font, so name and size can be
// edited apart. A parameter that holds no font is left alone.
void StyleEditCmdHelper::ChangeStyleFont(StyleBase& style, int parameter, const std::optional<std::wstring>& face,
                                         std::optional<int> height)
{
    const std::optional<StyleGdiObject> object = style.GetGdiObject(parameter);
    if (!object || !std::holds_alternative<Font>(*object))
        return;
    Font font = std::get<Font>(*object);
    // Longer face names are cut to 31 characters.
    if (face)
        font.faceName = face->substr(0, 31);
    if (height)
        font.height = *height;
    style.SetGdiObject(parameter, font);
}

// The header must be the start of a ControlNotifyHeader, as the static cast does not check it.
// Null, or a sender of another kind, gives null.
ControlGallery* StyleEditCmdHelper::GalleryOf(const NotifyHeader* header)
{
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    return header ? dynamic_cast<ControlGallery*>(notify->control) : nullptr;
}

// GetSelectedItem is a position in the list, negative for none, whereas SetCheckedItem elsewhere
// takes an entry's id. The two must not be mixed.
const GalleryItem* StyleEditCmdHelper::HighlightedItem(const ControlGallery* gallery)
{
    if (!gallery || !gallery->GetItems() || gallery->GetSelectedItem() < 0)
        return nullptr;
    return gallery->GetItems()->GetItem(gallery->GetSelectedItem());
}

// Without a factory the list is empty, so the callers' loops do nothing.
std::vector<ControlGallery*> StyleEditCmdHelper::FindCommandGalleries(unsigned commandId)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    return factory ? factory->FindGalleries(commandId) : std::vector<ControlGallery*>{};
}

void StyleEditCmdHelper::UpdateColorGallery(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (!source)
        return;
    // The colour value doubles as the entry id, so it is passed on without a lookup.
    for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
        gallery->SetCheckedItem(source->GetValue(parameter));
}

void StyleEditCmdHelper::PreviewColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                      int parameter)
{
    const ControlGallery* gallery = GalleryOf(header);
    if (!gallery || !target || !source)
        return;
    const GalleryItem* item = HighlightedItem(gallery);
    // With nothing highlighted, or with the entry that opens the dialog, there is no colour to
    // preview, so the source's value returns to the target.
    if (item && item->GetID() != kMoreColoursItem)
        target->SetValue(parameter, item->GetID());
    else
        target->SetValue(parameter, source->GetValue(parameter));
}

void StyleEditCmdHelper::ApplyColor(const NotifyHeader* header, StyleBase* target, int parameter, ICmdHelper& helper)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (!item || !target)
        return;
    if (item->GetID() == kMoreColoursItem) {
        // The dialog opens on the target's present colour. Cancelling keeps that colour, but
        // PrepareEditedStyle below still runs.
        if (const auto chosen = ColourDialogSlot()(static_cast<COLORREF>(target->GetValue(parameter))))
            target->SetValue(parameter, static_cast<int>(*chosen));
    } else {
        target->SetValue(parameter, item->GetID());
    }
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdatePenColorGallery(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
            gallery->SetCheckedItem(static_cast<int>(pen->color));
}

void StyleEditCmdHelper::UpdatePenStyleCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        ShowComboEntry(ui, pen->style);
}

void StyleEditCmdHelper::UpdatePenWidthCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    // The clamp affects the display alone: a width of 0 shows as entry 1 and 12 as entry 7, while
    // the style keeps its own width.
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        ShowComboEntry(ui, std::clamp(pen->width, 1, 7));
}

void StyleEditCmdHelper::PreviewPenColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    // Starts from the source's pen, so the target also gets the source's line style and width.
    // With no colour highlighted, the source's pen is written back unchanged.
    std::optional<Pen> pen = PenOf(source, parameter);
    const ControlGallery* gallery = GalleryOf(header);
    if (!pen || !gallery || !target)
        return;
    const GalleryItem* item = HighlightedItem(gallery);
    if (item && item->GetID() != kMoreColoursItem)
        pen->color = static_cast<COLORREF>(item->GetID());
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::PreviewPenStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const GalleryItem* item = PickedItem(header);
    // A highlighted entry changes the target's own pen and keeps its colour and width; with none,
    // the source's whole pen is restored.
    std::optional<Pen> pen = PenOf(item ? target : source, parameter);
    if (!pen || !target)
        return;
    if (item)
        pen->style = item->GetID();
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::PreviewPenWidth(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    // The base is the source's pen in both cases, so leaving the list restores it without a
    // separate branch.
    std::optional<Pen> pen = PenOf(source, parameter);
    if (!pen || !target)
        return;
    if (const GalleryItem* item = PickedItem(header))
        pen->width = item->GetID();
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::ApplyPenColor(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    std::optional<Pen> pen = PenOf(target, parameter);
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    // PenOf gives nothing for a null target, so this check covers the target too.
    if (!pen || !item)
        return;
    if (item->GetID() != kMoreColoursItem)
        pen->color = static_cast<COLORREF>(item->GetID());
    else if (const auto chosen = ColourDialogSlot()(pen->color))
        pen->color = *chosen;
    target->SetGdiObject(parameter, *pen);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::ApplyPenStyle(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    ApplyPenEntry(header, target, parameter, helper, &Pen::style);
}

void StyleEditCmdHelper::ApplyPenWidth(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    ApplyPenEntry(header, target, parameter, helper, &Pen::width);
}

// Shared by line style and width: `field` names the Pen member that takes the picked entry's id.
// Without a pen or a pick, neither the style nor the helper is touched.
void StyleEditCmdHelper::ApplyPenEntry(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper, int Pen::*field)
{
    std::optional<Pen> pen = PenOf(target, parameter);
    const GalleryItem* item = PickedItem(header);
    if (!pen || !item)
        return;
    (*pen).*field = item->GetID();
    target->SetGdiObject(parameter, *pen);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateFontNameCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    const std::optional<Font> font = FontOf(source, parameter);
    if (!font)
        return;
    // The family drawn, not a name this system lacks.
    ShowInCombo(ui, DrawnFontFamily::Of(font->faceName));
}

void StyleEditCmdHelper::UpdateFontSizeCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    // The size the style holds, also one the list lacks (a style that
    // keeps its fonts within a range, a file of another build).
    if (const std::optional<Font> font = FontOf(source, parameter)) {
        const int points = FontHeightToPoints(font->height);
        // At 96 dpi a height of -17 comes to 13 points, which FontSizes lacks; the combo then
        // shows "13" with no entry checked.
        ShowComboEntry(ui, points, std::to_wstring(points));
    }
}

void StyleEditCmdHelper::PreviewFontName(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    if (!target)
        return;
    // A highlighted name replaces the face in the target's font and keeps its height. With none,
    // the source's whole font goes back, height included.
    if (const GalleryItem* item = PickedItem(header))
        ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    else if (const std::optional<Font> font = FontOf(source, parameter))
        target->SetGdiObject(parameter, *font);
}

void StyleEditCmdHelper::PreviewFontSize(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    if (!target)
        return;
    // The entry's id is a size in points and has to become a font height before it is stored.
    if (const GalleryItem* item = PickedItem(header))
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(item->GetID()));
    else if (const std::optional<Font> font = FontOf(source, parameter))
        target->SetGdiObject(parameter, *font);
}

void StyleEditCmdHelper::ApplyFontName(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    // The header is needed too, because the fallback below reads the sending control from it.
    if (!target || !header)
        return;
    std::wstring face;
    // A list entry wins. The typed text is used when it matches no caption and nothing is
    // highlighted, so a face outside the list can still be entered.
    if (const GalleryItem* item = PickedItem(header))
        face = item->GetCaption();
    else if (const auto* combo =
                 dynamic_cast<const ControlComboBox*>(static_cast<const ControlNotifyHeader*>(header)->control))
        face = combo->GetEditText();
    // An empty box changes nothing, and the helper is not called.
    if (face.empty())
        return;
    ChangeStyleFont(*target, parameter, face, std::nullopt);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::ApplyFontSize(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    if (!target)
        return;
    // A size off the list changes nothing.
    const GalleryItem* item = PickedItem(header);
    const std::vector<int>& sizes = FontSizes();
    if (item && std::find(sizes.begin(), sizes.end(), item->GetID()) != sizes.end())
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(item->GetID()));
    // Called even when the size was refused, unlike ApplyFontName with an empty name.
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateRelatedStyleGallery(CmdUI& ui, int committedId)
{
    ui.Enable(true);
    // Checks the committed style's id, which the caller passes in, so a style being previewed does
    // not move the check mark.
    for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
        gallery->SetCheckedItem(committedId);
}

void StyleEditCmdHelper::PreviewRelatedStyle(const NotifyHeader* header, StyleBase* target, int key, int committedId,
                                             StyleType type)
{
    if (!target)
        return;
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    // Without a highlighted entry the committed id is written back, which ends the preview. `key`
    // selects which of the target's related styles is set.
    target->SetRelatedStyle(key, item ? item->GetID() : committedId, type);
}

// True means the pick was stored and the helper called; false means nothing was changed.
bool StyleEditCmdHelper::ApplyRelatedStyle(const NotifyHeader* header, StyleBase* target, int key, StyleType type,
                                           ICmdHelper& helper)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (!item || !target)
        return false;
    target->SetRelatedStyle(key, item->GetID(), type);
    helper.PrepareEditedStyle();
    return true;
}

// Looks through the groups of the factory's style-edit tabs and collects every match, since a
// command may have more than one combo. Controls nested inside popups are not searched.
std::vector<ControlComboBox*> StyleEditCmdHelper::FindCommandCombos(unsigned commandId)
{
    std::vector<ControlComboBox*> combos;
    const RibbonsFactory* factory = GetGlobalRibbonsFactory();
    if (!factory)
        return combos;
    for (const ValmoroTab* tab : factory->GetStyleEditTabs())
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            const RibbonTabGroup* group = tab->GetGroup(g);
            for (int c = 0; c < group->GetControls().GetCount(); ++c)
                if (auto* combo = dynamic_cast<ControlComboBox*>(group->GetControls().GetAt(c));
                    combo && combo->GetID() == commandId)
                    combos.push_back(combo);
        }
    return combos;
}

// Expects the gallery to be the first control of the combo's drop-down bar. A missing or empty
// bar, or another kind of control there, gives null.
ControlGallery* StyleEditCmdHelper::ListOf(const ControlComboBox& combo)
{
    const CommandBar* bar = combo.GetCommandBar();
    return bar && bar->GetControls().GetCount() > 0 ? dynamic_cast<ControlGallery*>(bar->GetControls().GetAt(0))
                                                    : nullptr;
}

// Busy means the box has the focus or its list is open; writing text then would overwrite what the
// user is doing.
bool StyleEditCmdHelper::IsComboBusy(const ControlComboBox* combo)
{
    const PopupBar* list = PopupBar::OfControl(combo);
    return combo && (combo->IsFocused() || (list && list->IsOpen()));
}

// Sets plain text without checking a list entry, and skips the update while a combo of the command
// is in use.
void StyleEditCmdHelper::ShowInCombo(CmdUI& ui, const std::wstring& text)
{
    const std::vector<ControlComboBox*> combos = FindCommandCombos(ui.GetID());
    if (!std::any_of(combos.begin(), combos.end(), IsComboBusy))
        ui.SetText(text);
}

int StyleEditCmdHelper::SelectedListIndex(const NotifyHeader* header)
{
    if (!header)
        return -1;
    // For a gallery the position counts only if an entry really stands there.
    if (const ControlGallery* list = GalleryOf(header))
        return HighlightedItem(list) ? list->GetSelectedItem() : -1;
    const auto* combo = dynamic_cast<const ControlComboBox*>(static_cast<const ControlNotifyHeader*>(header)->control);
    const ControlGallery* list = combo ? ListOf(*combo) : nullptr;
    // For a combo the first caption exactly equal to the box's text wins, case included. A
    // highlight in its list is ignored here; PickedItem falls back to it on -1.
    for (int i = 0; list && list->GetItems() && i < list->GetItems()->GetItemCount(); ++i)
        if (list->GetItems()->GetItem(i)->GetCaption() == combo->GetEditText())
            return i;
    return -1;
}

// An empty function puts the kit's dialog back, so the slot always holds something callable.
void StyleEditCmdHelper::SetColourDialog(ColourDialog dialog)
{
    ColourDialogSlot() = dialog ? std::move(dialog) : RunKitColourDialog;
}

void StyleEditCmdHelper::CopyStyleFromGallery(const NotifyHeader* header, StyleBase* target, ICmdHelper& helper)
{
    // Plain gallery entries fail the cast, and preview entries may carry no style; either way the
    // target stays as it was.
    const auto* item = dynamic_cast<const StylePreviewGalleryItem*>(HighlightedItem(GalleryOf(header)));
    if (!item || !target || !item->GetStyle())
        return;
    target->CopyFrom(*item->GetStyle(), false);
    helper.PrepareEditedStyle();
}

// A null header or a sender of another type gives an empty string, the same as an empty box, so
// callers cannot tell these apart.
std::wstring StyleEditCmdHelper::GetRibbonEditText(const NotifyHeader* header)
{
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const auto* edit = header ? dynamic_cast<const RibbonEditExControl*>(notify->control) : nullptr;
    return edit ? edit->GetEditText() : std::wstring();
}

void StyleEditCmdHelper::RedrawActiveModuleWindow()
{
    IStyleEditFrame* frame = StyleEditModeHandler::Instance().GetFrame();
    ModuleWndBase* window = frame ? frame->GetActiveModuleWnd() : nullptr;
    // The frame, the module window or its inner window may be absent, and the handle is tested as
    // well because a window object can outlast its system window.
    if (window && window->GetWnd() && Wnd::IsWindow(window->GetWnd()->GetSafeHwnd()))
        window->RedrawAfterLayoutMayChanged();
}
