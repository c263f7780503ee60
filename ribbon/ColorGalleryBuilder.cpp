/*
 * Fills a gallery with colour entries and makes the control that shows them. FillItems comes
 * first, since the height base it returns is what MakeGallery needs. The entries run from the
 * optional default through theme and fixed colours to the colour dialog's entry, and the two text
 * entries carry special values as item ids.
 */
#include "ribbon/ColorGalleryBuilder.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItemLabel.h"
#include "ribbon/ColorPalette.h"
#include "ribbon/ControlGalleryEx.h"
#include "ribbon/GalleryItemFontColor.h"

namespace {

constexpr int kTextItemHeight = 16;
constexpr int kHeightWithDefault = 162;
constexpr int kHeightWithoutDefault = 145;
// Room for the gallery's frame around the items.
constexpr int kGalleryExtraHeight = 18;
constexpr int kGap = 2;

void AddTextItem(ControlGalleryItems& items, const std::wstring& caption, COLORREF value)
{
    // The id is the COLORREF as a signed number, so kColorDefault becomes -2 and kColorMore -3.
    GalleryItem* item = items.AddItem(caption, static_cast<int>(value));
    // The width equals ten cells of 17, so the entry fills a whole row.
    item->SetSize({ColorGalleryBuilder::kWidth, kTextItemHeight});
}

void AddLabel(ControlGalleryItems& items, const std::wstring& caption)
{
    items.AddItem(std::make_unique<GalleryItemLabel>(caption));
}

} // namespace

// Entries are only added, never cleared, so filling the same items twice doubles them.
int ColorGalleryBuilder::FillItems(ControlGalleryItems& items, bool withDefault, const std::wstring& defaultCaption)
{
    items.SetItemSize({kCellSize, kCellSize});
    if (withDefault)
        AddTextItem(items, defaultCaption.empty() ? L"Domyślny" : defaultCaption, kColorDefault);

    AddLabel(items, L"Kolory motywu");
    EnumThemeColors([&items](COLORREF color, const std::wstring& text, int row, int) {
        const bool top = ThemeRowHasTopGap(row);
        const bool bottom = ThemeRowHasBottomGap(row);
        GalleryItem* item = items.AddItem(std::make_unique<GalleryItemFontColor>(color, text, top, bottom));
        // A side without a gap loses 2 pixels, which makes the shades read as one column: row 0 is
        // 17 high, row 1 is 15, rows 2 to 4 are 13 and row 5 is 15.
        item->SetSize({kCellSize, kCellSize - (top ? 0 : kGap) - (bottom ? 0 : kGap)});
    });

    AddLabel(items, L"Kolory standardowe");
    EnumFixedColors([&items](COLORREF color, const std::wstring& text, int, int) {
        items.AddItem(std::make_unique<GalleryItemFontColor>(color, text, true, true))->SetSize({kCellSize, kCellSize});
    });

    // An empty label 2 pixels high and a full row wide keeps the last entry apart from the
    // colours.
    items.AddItem(std::make_unique<GalleryItemLabel>(L""))->SetSize({kWidth, kGap});
    AddTextItem(items, L"Więcej kolorów", kColorMore);
    return withDefault ? kHeightWithDefault : kHeightWithoutDefault;
}

std::unique_ptr<ControlGallery> ColorGalleryBuilder::MakeGallery(std::shared_ptr<ControlGalleryItems> items,
                                                                 int heightBase)
{
    auto gallery = std::make_unique<ControlGalleryEx>();
    gallery->SetSize({kWidth + 1, heightBase + kGalleryExtraHeight});
    gallery->ShowLabels(true);
    gallery->ShowScrollBar(false);
    gallery->SetItems(std::move(items));
    return gallery;
}
