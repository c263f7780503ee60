#include "styles/StylePreviewGalleryHelper.h"

#include "platform/core/StyleBase.h"
#include "platform/core/StylesContainer.h"
#include "platform/ui/Image.h"
#include "ribbon/BitmapGalleryItem.h"
#include "ribbon/DynamicGallery.h"
#include "ribbon/GalleryHelpersCommon.h"

#include <algorithm>
#include <cstdint>
#include <cwctype>
#include <vector>

namespace {

struct Entry {
    std::wstring caption;
    std::shared_ptr<StyleBase> style;
    int id = 0;
};

bool NameLess(const std::shared_ptr<StyleBase>& a, const std::shared_ptr<StyleBase>& b)
{
    return std::lexicographical_compare(a->GetName().begin(), a->GetName().end(), b->GetName().begin(),
                                        b->GetName().end(),
                                        [](wchar_t x, wchar_t y) { return std::towlower(x) < std::towlower(y); });
}

// Default, own, then the container's styles of the kind by name (equal
// names keep their order).
std::vector<Entry> Entries(const StylePreviewGalleryHelper::SpecialStylesInfo& info, StyleType kind)
{
    std::vector<Entry> entries;
    if (info.defaultStyle)
        entries.push_back({L"Domyślny", info.defaultStyle, StylePreviewGalleryHelper::kDefaultItemId});
    if (info.ownStyle)
        entries.push_back({L"Własny", info.ownStyle, StylePreviewGalleryHelper::kOwnItemId});
    std::vector<std::shared_ptr<StyleBase>> named = StylesContainer::Instance().GetAllStylesOfKind(kind);
    std::stable_sort(named.begin(), named.end(), NameLess);
    for (const std::shared_ptr<StyleBase>& style : named)
        entries.push_back({style->GetName(), style, style->GetId()});
    return entries;
}

// The picture laid on opaque white: the default entry's, which may leave
// parts of its picture see-through.
std::shared_ptr<const Image> OnWhite(const std::shared_ptr<Image>& preview)
{
    if (!preview)
        return nullptr;
    auto white = std::make_shared<Image>(*preview);
    std::uint32_t* pixel = white->Bits();
    for (std::ptrdiff_t i = 0, n = static_cast<std::ptrdiff_t>(white->GetWidth()) * white->GetHeight(); i < n; ++i) {
        const std::uint32_t argb = pixel[i];
        const std::uint32_t alpha = argb >> 24;
        std::uint32_t out = 0xFF000000u;
        for (int shift : {0, 8, 16}) {
            const std::uint32_t channel = (argb >> shift) & 0xFFu;
            out |= ((channel * alpha + 255u * (255u - alpha) + 127u) / 255u) << shift;
        }
        pixel[i] = out;
    }
    return white;
}

} // namespace

void StylePreviewGalleryHelper::FillItems(DynamicGallery& gallery)
{
    ClearGallery(gallery);
    const std::optional<LResult> answer = gallery.NotifySite(kNotifyFillRequest);
    const auto* info = answer ? reinterpret_cast<const SpecialStylesInfo*>(*answer) : nullptr;
    // The named styles are those of the gallery's type; a gallery made
    // without one lists the kind of the module's default style.
    const std::shared_ptr<StyleBase>& sample = info ? (info->defaultStyle ? info->defaultStyle : info->ownStyle)
                                                    : std::shared_ptr<StyleBase>{};
    if (!sample)
        return;
    const COLORREF background = info->backgroundColour < 0 ? BitmapGalleryItem::NoBackground
                                                           : static_cast<COLORREF>(info->backgroundColour);
    const CSize preview = sample->PreviewSize();
    const CSize item{std::max(preview.cx, 1), preview.cy + BitmapGalleryItem::CaptionHeight};
    const int columns = std::max(1, kMaxRowWidth / item.cx);
    int checkedRow = 0;
    int index = 0;
    for (const Entry& entry : Entries(*info, m_styleType ? m_styleType : sample->GetType())) {
        std::shared_ptr<const Image> picture =
            entry.id == kDefaultItemId ? OnWhite(entry.style->Preview()) : entry.style->Preview();
        auto added = std::make_unique<BitmapGalleryItem>(std::move(picture), entry.caption, background);
        added->SetID(entry.id);
        added->SetSize(item);
        if (entry.id == info->selectedStyleId)
            checkedRow = index / columns;
        gallery.GetItems()->AddItem(std::move(added));
        ++index;
    }
    gallery.GetItems()->SetItemSize(item);
    const int maxRows = std::max(1, kMaxHeight / item.cy);
    int rows = (index + columns - 1) / columns;
    gallery.ShowScrollBar(rows > maxRows);
    rows = std::min(rows, maxRows);
    gallery.SetSize({std::max(columns * item.cx + 2, 8), std::max(rows * item.cy + 2, 8)});
    gallery.SetScrollPos(checkedRow * item.cy);
    gallery.SetCheckedItem(info->selectedStyleId);
}

void StylePreviewGalleryHelper::AnswerFillRequest(SpecialStylesInfo info, std::shared_ptr<SpecialStylesInfo>& kept,
                                                  LResult* result)
{
    kept = std::make_shared<SpecialStylesInfo>(std::move(info));
    if (result)
        *result = reinterpret_cast<LResult>(kept.get());
}
