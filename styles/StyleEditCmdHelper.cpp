#include "styles/StyleEditCmdHelper.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/StylePreviewGalleryItem.h"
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
    return object && std::holds_alternative<Pen>(*object) ? std::optional<Pen>(std::get<Pen>(*object)) : std::nullopt;
}

std::optional<Font> FontOf(const StyleBase* style, int parameter)
{
    const auto object = style ? style->GetGdiObject(parameter) : std::nullopt;
    return object && std::holds_alternative<Font>(*object) ? std::optional<Font>(std::get<Font>(*object))
                                                           : std::nullopt;
}

// The item a combo's notification chose: the picked item of its drop-down
// gallery, or the one whose caption was typed into the combo.
const GalleryItem* ChosenItem(const NotifyHeader* header)
{
    if (const GalleryItem* item = StyleEditCmdHelper::HighlightedItem(StyleEditCmdHelper::GalleryOf(header)))
        return item;
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const auto* combo = header ? dynamic_cast<const ControlComboBox*>(notify->control) : nullptr;
    const CommandBar* bar = combo ? combo->GetCommandBar() : nullptr;
    const auto* list = bar && bar->GetControls().GetCount() > 0
                           ? dynamic_cast<const ControlGallery*>(bar->GetControls().GetAt(0))
                           : nullptr;
    if (!list || !list->GetItems())
        return nullptr;
    for (int i = 0; i < list->GetItems()->GetItemCount(); ++i)
        if (const GalleryItem* item = list->GetItems()->GetItem(i); item->GetCaption() == combo->GetEditText())
            return item;
    return nullptr;
}

// A preview with the hovered item, or the source's pen back without one.
template <class Change>
void PreviewPen(const NotifyHeader* header, StyleBase* target, const StyleBase* source, int parameter, Change change)
{
    const std::optional<Pen> committed = PenOf(source, parameter);
    const ControlGallery* gallery = StyleEditCmdHelper::GalleryOf(header);
    if (!committed || !gallery || !target)
        return;
    Pen pen = *committed;
    const GalleryItem* item = StyleEditCmdHelper::HighlightedItem(gallery);
    if (item && item->GetID() != StyleEditCmdHelper::kMoreColoursItem)
        change(pen, *item);
    target->SetGdiObject(parameter, pen);
}

template <class Change>
void ApplyPen(const NotifyHeader* header, StyleBase* target, int parameter, StyleEditCmdHelper::ICmdHelper& helper,
              Change change)
{
    std::optional<Pen> pen = PenOf(target, parameter);
    const GalleryItem* item = ChosenItem(header);
    if (!pen || !item)
        return;
    change(*pen, *item);
    target->SetGdiObject(parameter, *pen);
    helper.PrepareEditedStyle();
}

void SetComboText(CmdUI& ui, const std::wstring& text)
{
    ui.Enable(true);
    ui.SetText(text);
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

void StyleEditCmdHelper::SetColourDialog(ColourDialog dialog)
{
    ColourDialogSlot() = dialog ? std::move(dialog) : RunKitColourDialog;
}

void StyleEditCmdHelper::UpdatePenColorGallery(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
            gallery->SetCheckedItem(static_cast<int>(pen->color));
}

void StyleEditCmdHelper::PreviewPenColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    PreviewPen(header, target, source, parameter,
               [](Pen& pen, const GalleryItem& item) { pen.color = static_cast<COLORREF>(item.GetID()); });
}

void StyleEditCmdHelper::ApplyPenColor(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    ApplyPen(header, target, parameter, helper, [](Pen& pen, const GalleryItem& item) {
        if (item.GetID() != kMoreColoursItem)
            pen.color = static_cast<COLORREF>(item.GetID());
        else if (const auto chosen = ColourDialogSlot()(pen.color))
            pen.color = *chosen;
    });
}

void StyleEditCmdHelper::UpdatePenStyleCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        SetComboText(ui, std::to_wstring(pen->style));
}

void StyleEditCmdHelper::PreviewPenStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    PreviewPen(header, target, source, parameter,
               [](Pen& pen, const GalleryItem& item) { pen.style = item.GetID(); });
}

void StyleEditCmdHelper::ApplyPenStyle(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    ApplyPen(header, target, parameter, helper, [](Pen& pen, const GalleryItem& item) { pen.style = item.GetID(); });
}

void StyleEditCmdHelper::UpdatePenWidthCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        SetComboText(ui, std::to_wstring(std::clamp(pen->width, 1, 7)));
}

void StyleEditCmdHelper::PreviewPenWidth(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    PreviewPen(header, target, source, parameter,
               [](Pen& pen, const GalleryItem& item) { pen.width = item.GetID(); });
}

void StyleEditCmdHelper::ApplyPenWidth(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    ApplyPen(header, target, parameter, helper, [](Pen& pen, const GalleryItem& item) { pen.width = item.GetID(); });
}

void StyleEditCmdHelper::UpdateFontNameCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    if (const std::optional<Font> font = FontOf(source, parameter))
        SetComboText(ui, font->faceName);
}

void StyleEditCmdHelper::PreviewFontName(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const std::optional<Font> committed = FontOf(source, parameter);
    if (!target || !committed)
        return;
    if (const GalleryItem* item = HighlightedItem(GalleryOf(header)))
        ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    else
        target->SetGdiObject(parameter, *committed);
}

void StyleEditCmdHelper::ApplyFontName(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    const GalleryItem* item = ChosenItem(header);
    if (!target || !item)
        return;
    ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateFontSizeCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    const std::optional<Font> font = FontOf(source, parameter);
    if (!font)
        return;
    const int points = FontHeightToPoints(font->height);
    // A size the list does not have leaves the combo as it is.
    if (std::ranges::find(FontSizes(), points) != FontSizes().end())
        SetComboText(ui, std::to_wstring(points));
    else
        ui.Enable(true);
}

void StyleEditCmdHelper::PreviewFontSize(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const std::optional<Font> committed = FontOf(source, parameter);
    if (!target || !committed)
        return;
    if (const GalleryItem* item = HighlightedItem(GalleryOf(header)); item && item->GetID() > 0)
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(item->GetID()));
    else
        target->SetGdiObject(parameter, *committed);
}

void StyleEditCmdHelper::ApplyFontSize(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    const GalleryItem* item = ChosenItem(header);
    if (!target || !item || std::ranges::find(FontSizes(), item->GetID()) == FontSizes().end())
        return;
    ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(item->GetID()));
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateRelatedStyleGallery(CmdUI& ui, const StyleBase* committedRelated)
{
    ui.Enable(true);
    if (!committedRelated)
        return;
    for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
        gallery->SetCheckedItem(committedRelated->GetId());
}

void StyleEditCmdHelper::PreviewRelatedStyle(const NotifyHeader* header, StyleBase* target,
                                             const StyleBase* committedRelated, int key, StyleType type)
{
    if (!target || !committedRelated)
        return;
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    target->SetRelatedStyle(key, item ? item->GetID() : committedRelated->GetId(), type);
}

void StyleEditCmdHelper::ApplyRelatedStyle(const NotifyHeader* header, StyleBase* target, int key, StyleType type,
                                           ICmdHelper& helper)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (!target || !item)
        return;
    target->SetRelatedStyle(key, item->GetID(), type);
    helper.PrepareEditedStyle();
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
