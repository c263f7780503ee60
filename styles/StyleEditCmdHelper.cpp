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

int MulDiv(int value, int numerator, int denominator)
{
    const long long product = static_cast<long long>(value) * numerator;
    const long long half = denominator / 2;
    return static_cast<int>(product >= 0 ? (product + half) / denominator : (product - half) / denominator);
}

std::optional<COLORREF> RunKitColourDialog(COLORREF current)
{
    ColorDialog dialog(current, current, nullptr);
    if (!dialog.DoModal())
        return std::nullopt;
    return dialog.GetColor();
}

StyleEditCmdHelper::ColourDialog& ColourDialogSlot()
{
    static StyleEditCmdHelper::ColourDialog dialog = RunKitColourDialog;
    return dialog;
}

std::optional<Pen> PenOf(const StyleBase* style, int parameter)
{
    const auto object = style ? style->GetGdiObject(parameter) : std::nullopt;
    if (!object || !std::holds_alternative<Pen>(*object))
        return std::nullopt;
    return std::get<Pen>(*object);
}

std::optional<Font> FontOf(const StyleBase* style, int parameter)
{
    const auto object = style ? style->GetGdiObject(parameter) : std::nullopt;
    if (!object || !std::holds_alternative<Font>(*object))
        return std::nullopt;
    return std::get<Font>(*object);
}

// The source's pen or font put back into the target.
void RestoreGdiObject(StyleBase* target, const StyleBase* source, int parameter)
{
    if (const auto object = source ? source->GetGdiObject(parameter) : std::nullopt; object && target)
        target->SetGdiObject(parameter, *object);
}

// Browsing a combo's list or typing in it is not disturbed by updates.
bool IsBusy(const ControlComboBox& combo)
{
    const PopupBar* list = PopupBar::OfControl(&combo);
    return combo.IsFocused() || (list && list->IsOpen());
}

// Shows `text` in every idle combo of the command.
void ShowInCombos(unsigned commandId, const std::wstring& text)
{
    for (ControlComboBox* combo : StyleEditCmdHelper::FindCommandCombos(commandId))
        if (!IsBusy(*combo) && combo->GetEditText() != text)
            combo->SetEditText(text);
}

// The list item of a combo's execute notification.
const GalleryItem* ChosenListItem(const NotifyHeader* header)
{
    const int index = StyleEditCmdHelper::ChosenListIndex(header);
    if (index < 0)
        return nullptr;
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const ControlGallery* list = dynamic_cast<const ControlGallery*>(notify->control);
    if (const auto* combo = dynamic_cast<const ControlComboBox*>(notify->control))
        list = StyleEditCmdHelper::ListOf(*combo);
    return list && list->GetItems() ? list->GetItems()->GetItem(index) : nullptr;
}

// A combo list's pick changes the target's pen (`set` with the list index), then commits.
void ApplyPenFromList(const NotifyHeader* header, StyleBase* target, int parameter,
                      StyleEditCmdHelper::ICmdHelper& helper, void (*set)(Pen& pen, int index))
{
    std::optional<Pen> pen = PenOf(target, parameter);
    if (!pen || !header)
        return;
    if (const int index = StyleEditCmdHelper::ChosenListIndex(header); index >= 0) {
        set(*pen, index);
        target->SetGdiObject(parameter, *pen);
    }
    helper.PrepareEditedStyle();
}

} // namespace

const std::vector<int>& StyleEditCmdHelper::FontSizes()
{
    static const std::vector<int> sizes = {4,  6,  8,  9,  10, 11, 12, 14, 16, 18,  20,  22,
                                           24, 26, 28, 32, 36, 48, 56, 72, 96, 120, 150};
    return sizes;
}

int StyleEditCmdHelper::PointsToFontHeight(int points, int dpi)
{
    return -MulDiv(std::abs(points), dpi, 72);
}

int StyleEditCmdHelper::FontHeightToPoints(int height, int dpi)
{
    return dpi > 0 ? MulDiv(std::abs(height), 72, dpi) : 0;
}

void StyleEditCmdHelper::ChangeStyleFont(StyleBase& style, int parameter, const std::optional<std::wstring>& face,
                                         std::optional<int> height)
{
    const std::optional<StyleGdiObject> object = style.GetGdiObject(parameter);
    if (!object || !std::holds_alternative<Font>(*object))
        return;
    Font font = std::get<Font>(*object);
    if (face)
        font.faceName = face->substr(0, 31);
    if (height)
        font.height = *height;
    style.SetGdiObject(parameter, font);
}

ControlGallery* StyleEditCmdHelper::GalleryOf(const NotifyHeader* header)
{
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    return header ? dynamic_cast<ControlGallery*>(notify->control) : nullptr;
}

const GalleryItem* StyleEditCmdHelper::HighlightedItem(const ControlGallery* gallery)
{
    if (!gallery || !gallery->GetItems() || gallery->GetSelectedItem() < 0)
        return nullptr;
    return gallery->GetItems()->GetItem(gallery->GetSelectedItem());
}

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
        if (const auto chosen = ColourDialogSlot()(static_cast<COLORREF>(target->GetValue(parameter))))
            target->SetValue(parameter, static_cast<int>(*chosen));
    } else {
        target->SetValue(parameter, item->GetID());
    }
    helper.PrepareEditedStyle();
}

std::vector<ControlComboBox*> StyleEditCmdHelper::FindCommandCombos(unsigned commandId)
{
    std::vector<ControlComboBox*> combos;
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    if (!factory)
        return combos;
    for (const ValmoroTab* tab : factory->GetStyleEditTabs())
        for (int g = 0; g < tab->GetGroupCount(); ++g) {
            const Controls& controls = tab->GetGroup(g)->GetControls();
            for (int i = 0; i < controls.GetCount(); ++i)
                if (auto* combo = dynamic_cast<ControlComboBox*>(controls.GetAt(i)); combo && combo->GetID() == commandId)
                    combos.push_back(combo);
        }
    return combos;
}

ControlGallery* StyleEditCmdHelper::ListOf(const ControlComboBox& combo)
{
    const CommandBar* list = combo.GetCommandBar();
    return list && list->GetControls().GetCount() > 0 ? dynamic_cast<ControlGallery*>(list->GetControls().GetAt(0))
                                                      : nullptr;
}

int StyleEditCmdHelper::ChosenListIndex(const NotifyHeader* header)
{
    if (const ControlGallery* gallery = GalleryOf(header))
        return gallery->GetItems() ? gallery->GetSelectedItem() : -1;
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const auto* combo = header ? dynamic_cast<const ControlComboBox*>(notify->control) : nullptr;
    const ControlGallery* list = combo ? ListOf(*combo) : nullptr;
    if (!list || !list->GetItems())
        return -1;
    for (int i = 0; i < list->GetItems()->GetItemCount(); ++i)
        if (list->GetItems()->GetItem(i)->GetCaption() == combo->GetEditText())
            return i;
    return -1;
}

void StyleEditCmdHelper::UpdatePenColorGallery(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const auto pen = PenOf(source, parameter))
        for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
            gallery->SetCheckedItem(static_cast<int>(pen->color));
}

void StyleEditCmdHelper::UpdatePenStyleCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const auto pen = PenOf(source, parameter))
        ShowInCombos(ui.GetID(), std::to_wstring(pen->style));
}

void StyleEditCmdHelper::UpdatePenWidthCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const auto pen = PenOf(source, parameter))
        ShowInCombos(ui.GetID(), std::to_wstring(std::clamp(pen->width - 1, 0, 6) + 1));
}

void StyleEditCmdHelper::PreviewPenColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    std::optional<Pen> pen = PenOf(source, parameter);
    const ControlGallery* gallery = GalleryOf(header);
    if (!pen || !gallery || !target)
        return;
    if (const GalleryItem* item = HighlightedItem(gallery); item && item->GetID() != kMoreColoursItem)
        pen->color = static_cast<COLORREF>(item->GetID());
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::PreviewPenStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const ControlGallery* gallery = GalleryOf(header);
    if (!gallery || !target)
        return;
    const GalleryItem* item = HighlightedItem(gallery);
    std::optional<Pen> pen = PenOf(target, parameter);
    if (item && pen) {
        pen->style = item->GetID();
        target->SetGdiObject(parameter, *pen);
    } else if (!item) {
        RestoreGdiObject(target, source, parameter);
    }
}

void StyleEditCmdHelper::PreviewPenWidth(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    std::optional<Pen> pen = PenOf(source, parameter);
    const ControlGallery* gallery = GalleryOf(header);
    if (!pen || !gallery || !target)
        return;
    if (HighlightedItem(gallery))
        pen->width = gallery->GetSelectedItem() + 1;
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::ApplyPenColor(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    std::optional<Pen> pen = PenOf(target, parameter);
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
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
    ApplyPenFromList(header, target, parameter, helper, [](Pen& pen, int index) { pen.style = index; });
}

void StyleEditCmdHelper::ApplyPenWidth(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    ApplyPenFromList(header, target, parameter, helper, [](Pen& pen, int index) { pen.width = index + 1; });
}

void StyleEditCmdHelper::UpdateFontNameCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    const auto font = FontOf(source, parameter);
    if (!font)
        return;
    for (ControlComboBox* combo : FindCommandCombos(ui.GetID())) {
        const ControlGallery* list = ListOf(*combo);
        if (IsBusy(*combo) || !list || !list->GetItems())
            continue;
        for (int i = 0; i < list->GetItems()->GetItemCount(); ++i)
            if (list->GetItems()->GetItem(i)->GetCaption() == font->faceName) {
                combo->SetEditText(font->faceName);
                break;
            }
    }
}

void StyleEditCmdHelper::UpdateFontSizeCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    const auto font = FontOf(source, parameter);
    if (!font)
        return;
    const int points = FontHeightToPoints(font->height);
    if (std::find(FontSizes().begin(), FontSizes().end(), points) != FontSizes().end())
        ShowInCombos(ui.GetID(), std::to_wstring(points));
}

void StyleEditCmdHelper::PreviewFontName(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const ControlGallery* gallery = GalleryOf(header);
    if (!gallery || !target)
        return;
    if (const GalleryItem* item = HighlightedItem(gallery))
        ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    else
        RestoreGdiObject(target, source, parameter);
}

void StyleEditCmdHelper::PreviewFontSize(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const ControlGallery* gallery = GalleryOf(header);
    if (!gallery || !target)
        return;
    if (const GalleryItem* item = HighlightedItem(gallery))
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(item->GetID()));
    else
        RestoreGdiObject(target, source, parameter);
}

void StyleEditCmdHelper::ApplyFontName(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    if (!header || !target)
        return;
    if (const GalleryItem* item = ChosenListItem(header))
        ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::ApplyFontSize(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    if (!header || !target)
        return;
    const int index = ChosenListIndex(header);
    if (index >= 0 && index < static_cast<int>(FontSizes().size()))
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(FontSizes()[index]));
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateRelatedStyleGallery(CmdUI& ui, int committedId)
{
    ui.Enable(true);
    for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
        gallery->SetCheckedItem(committedId);
}

void StyleEditCmdHelper::PreviewRelatedStyle(const NotifyHeader* header, StyleBase* target, int key, int committedId,
                                             StyleType type)
{
    const ControlGallery* gallery = GalleryOf(header);
    if (!gallery || !target)
        return;
    const GalleryItem* item = HighlightedItem(gallery);
    target->SetRelatedStyle(key, item ? item->GetID() : committedId, type);
}

void StyleEditCmdHelper::ApplyRelatedStyle(const NotifyHeader* header, StyleBase* target, int key, StyleType type,
                                           ICmdHelper& helper)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (!item || !target)
        return;
    target->SetRelatedStyle(key, item->GetID(), type);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::SetColourDialog(ColourDialog dialog)
{
    ColourDialogSlot() = dialog ? std::move(dialog) : RunKitColourDialog;
}

void StyleEditCmdHelper::CopyStyleFromGallery(const NotifyHeader* header, StyleBase* target, ICmdHelper& helper)
{
    const auto* item = dynamic_cast<const StylePreviewGalleryItem*>(HighlightedItem(GalleryOf(header)));
    if (!item || !target || !item->GetStyle())
        return;
    target->CopyFrom(*item->GetStyle(), false);
    helper.PrepareEditedStyle();
}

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
    if (window && window->GetWnd() && Wnd::IsWindow(window->GetWnd()->GetSafeHwnd()))
        window->RedrawAfterLayoutMayChanged();
}
