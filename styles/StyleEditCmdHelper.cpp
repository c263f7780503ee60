#include "styles/StyleEditCmdHelper.h"

#include "platform/core/ModuleWndBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/ColorDialog.h"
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
