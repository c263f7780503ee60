#include "styles/StyleEditCmdHelper.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/ControlComboBox.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/StylePreviewGalleryItem.h"
#include "ribbon/ValmoroRibbonBar.h"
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

template <class Object>
std::optional<Object> GdiObjectOf(const StyleBase* style, int parameter)
{
    const std::optional<StyleGdiObject> object = style ? style->GetGdiObject(parameter) : std::nullopt;
    if (!object || !std::holds_alternative<Object>(*object))
        return std::nullopt;
    return std::get<Object>(*object);
}

std::optional<Pen> PenOf(const StyleBase* style, int parameter) { return GdiObjectOf<Pen>(style, parameter); }

// The source's font or pen back into the target: the hover ended.
void RestoreGdiObject(StyleBase* target, const StyleBase* source, int parameter)
{
    const std::optional<StyleGdiObject> object = source ? source->GetGdiObject(parameter) : std::nullopt;
    if (target && object)
        target->SetGdiObject(parameter, *object);
}

ControlGallery* DropDownGallery(const ControlComboBox* combo)
{
    const CommandBar* bar = combo ? combo->GetCommandBar() : nullptr;
    return bar && bar->GetControls().GetCount() > 0 ? dynamic_cast<ControlGallery*>(bar->GetControls().GetAt(0))
                                                    : nullptr;
}

int FindStringExact(const ControlComboBox* combo, const std::wstring& text)
{
    const ControlGallery* list = DropDownGallery(combo);
    for (int i = 0; list && list->GetItems() && i < list->GetItems()->GetItemCount(); ++i)
        if (list->GetItems()->GetItem(i)->GetCaption() == text)
            return i;
    return -1;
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

void StyleEditCmdHelper::UpdatePenColorGallery(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    const std::optional<Pen> pen = PenOf(source, parameter);
    if (!pen)
        return;
    for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
        gallery->SetCheckedItem(static_cast<int>(pen->color));
}

void StyleEditCmdHelper::PreviewPenColor(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    std::optional<Pen> pen = PenOf(source, parameter);
    const ControlGallery* gallery = GalleryOf(header);
    if (!pen || !gallery || !target)
        return;
    const GalleryItem* item = HighlightedItem(gallery);
    if (item && item->GetID() != kMoreColoursItem)
        pen->color = static_cast<COLORREF>(item->GetID());
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::ApplyPenColor(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    std::optional<Pen> pen = PenOf(target, parameter);
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (!pen || !item)
        return;
    if (item->GetID() == kMoreColoursItem) {
        if (const auto chosen = ColourDialogSlot()(pen->color))
            pen->color = *chosen;
    } else {
        pen->color = static_cast<COLORREF>(item->GetID());
    }
    target->SetGdiObject(parameter, *pen);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdatePenStyleCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        ShowInCombo(ui, std::to_wstring(pen->style));
}

void StyleEditCmdHelper::PreviewPenStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    std::optional<Pen> pen = PenOf(target, parameter);
    if (!item || !pen) {
        RestoreGdiObject(target, source, parameter);
        return;
    }
    pen->style = item->GetID();
    target->SetGdiObject(parameter, *pen);
}

void StyleEditCmdHelper::ApplyPenStyle(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    if (!header || !target)
        return;
    std::optional<Pen> pen = PenOf(target, parameter);
    if (const int index = SelectedListIndex(header); index >= 0 && pen) {
        pen->style = index;
        target->SetGdiObject(parameter, *pen);
    }
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdatePenWidthCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    if (const std::optional<Pen> pen = PenOf(source, parameter))
        ShowInCombo(ui, std::to_wstring(std::clamp(pen->width - 1, 0, 6) + 1));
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

void StyleEditCmdHelper::ApplyPenWidth(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    std::optional<Pen> pen = PenOf(target, parameter);
    if (!pen || !header)
        return;
    if (const int index = SelectedListIndex(header); index >= 0) {
        pen->width = index + 1;
        target->SetGdiObject(parameter, *pen);
    }
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateFontNameCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    const std::optional<Font> font = GdiObjectOf<Font>(source, parameter);
    if (font && FindStringExact(GetRibbonComboBox(ui.GetID()), font->faceName) >= 0)
        ShowInCombo(ui, font->faceName);
}

void StyleEditCmdHelper::PreviewFontName(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (item && target)
        ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    else
        RestoreGdiObject(target, source, parameter);
}

void StyleEditCmdHelper::ApplyFontName(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    if (!header || !target)
        return;
    if (const GalleryItem* item = SelectedListItem(header))
        ChangeStyleFont(*target, parameter, item->GetCaption(), std::nullopt);
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateFontSizeCombo(CmdUI& ui, const StyleBase* source, int parameter)
{
    ui.Enable(true);
    const std::optional<Font> font = GdiObjectOf<Font>(source, parameter);
    if (!font)
        return;
    const int points = FontHeightToPoints(font->height);
    const std::vector<int>& sizes = FontSizes();
    if (std::find(sizes.begin(), sizes.end(), points) != sizes.end())
        ShowInCombo(ui, std::to_wstring(points));
}

void StyleEditCmdHelper::PreviewFontSize(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                         int parameter)
{
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    if (item && target)
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(item->GetID()));
    else
        RestoreGdiObject(target, source, parameter);
}

void StyleEditCmdHelper::ApplyFontSize(const NotifyHeader* header, StyleBase* target, int parameter,
                                       ICmdHelper& helper)
{
    if (!header || !target)
        return;
    const int index = SelectedListIndex(header);
    const std::vector<int>& sizes = FontSizes();
    if (index >= 0 && index < static_cast<int>(sizes.size()) && sizes[static_cast<size_t>(index)] > 0)
        ChangeStyleFont(*target, parameter, std::nullopt, PointsToFontHeight(sizes[static_cast<size_t>(index)]));
    helper.PrepareEditedStyle();
}

void StyleEditCmdHelper::UpdateRelatedStyleGallery(CmdUI& ui, const StyleBase* style, int key)
{
    ui.Enable(true);
    if (!style)
        return;
    const int id = StyleBase::SafeGetId(style->GetRelatedStyle(key));
    for (ControlGallery* gallery : FindCommandGalleries(ui.GetID()))
        gallery->SetCheckedItem(id);
}

void StyleEditCmdHelper::PreviewRelatedStyle(const NotifyHeader* header, StyleBase* target, const StyleBase* source,
                                             int key, StyleType type)
{
    if (!target || !source)
        return;
    const GalleryItem* item = HighlightedItem(GalleryOf(header));
    target->SetRelatedStyle(key, item ? item->GetID() : StyleBase::SafeGetId(source->GetRelatedStyle(key)), type);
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

ControlComboBox* StyleEditCmdHelper::GetRibbonComboBox(unsigned commandId)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    RibbonBar* bar = factory ? factory->GetRibbonBar() : nullptr;
    for (int t = 0; bar && t < bar->GetTabCount(); ++t) {
        const RibbonTab* tab = bar->GetTab(t);
        for (int g = 0; tab && g < tab->GetGroupCount(); ++g)
            if (auto* combo = dynamic_cast<ControlComboBox*>(tab->GetGroup(g)->GetControls().Find(commandId)))
                return combo;
    }
    return nullptr;
}

bool StyleEditCmdHelper::IsComboBusy(const ControlComboBox* combo)
{
    const PopupBar* list = PopupBar::OfControl(combo);
    return combo && (combo->IsFocused() || (list && list->IsOpen()));
}

void StyleEditCmdHelper::ShowInCombo(CmdUI& ui, const std::wstring& text)
{
    const ControlComboBox* combo = GetRibbonComboBox(ui.GetID());
    if (combo && !IsComboBusy(combo) && combo->GetEditText() != text)
        ui.SetText(text);
}

int StyleEditCmdHelper::SelectedListIndex(const NotifyHeader* header)
{
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    if (!header)
        return -1;
    if (const ControlGallery* list = GalleryOf(header))
        return HighlightedItem(list) ? list->GetSelectedItem() : -1;
    const auto* combo = dynamic_cast<const ControlComboBox*>(notify->control);
    return combo ? FindStringExact(combo, combo->GetEditText()) : -1;
}

const GalleryItem* StyleEditCmdHelper::SelectedListItem(const NotifyHeader* header)
{
    const int index = SelectedListIndex(header);
    if (index < 0)
        return nullptr;
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    const ControlGallery* list = GalleryOf(header);
    if (!list)
        list = DropDownGallery(dynamic_cast<const ControlComboBox*>(notify->control));
    return list && list->GetItems() ? list->GetItems()->GetItem(index) : nullptr;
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
