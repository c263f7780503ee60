/*
 * Paints a 120 by 72 sample of four rows in alternating looks. Widest measures the texts first,
 * and Paint shrinks both fonts if names and prices would not fit side by side. It then places the
 * column border, fills and writes the cells, and draws the grid last so that the fills do not
 * cover it.
 */
#include "platform/core/RowsStylePreview.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"

#include <algorithm>
#include <array>

namespace {

struct SampleRow {
    const wchar_t* name;
    const wchar_t* price;
    int change;   // 1 after a rise, -1 after a fall
};
constexpr std::array<SampleRow, 4> kRows{{{L"KGHM", L"138,90", 0},
                                          {L"PKNORLEN", L"49,74", 1},
                                          {L"PZU", L"67,50", -1},
                                          {L"CDR", L"96,45", 0}}};
constexpr int kPadding = 3;

// The widest name and price of the sample rows in the fields' fonts.
CSize Widest(Graphics& graphics, const RowsStylePreview::Rows& rows)
{
    // Used as a pair of widths, not as a size: cx is the widest name, cy the widest price.
    CSize widest;
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        graphics.SetFont(i % 2 == 0 ? rows.odd.font : rows.even.font);
        widest.cx = std::max(widest.cx, graphics.GetTextExtent(kRows[i].name).cx);
        widest.cy = std::max(widest.cy, graphics.GetTextExtent(kRows[i].price).cx);
    }
    return widest;
}

}   // namespace

void RowsStylePreview::Paint(Graphics& graphics, const Rows& given)
{
    // Names and prices whole: fonts too large for both side by side are
    // drawn smaller, and the name column takes what its names need.
    Rows rows = given;
    CSize widest = Widest(graphics, rows);
    // Both columns keep a padding of 3 on each side, 12 in all.
    const int needed = widest.cx + widest.cy + 4 * kPadding;
    if (needed > kSize.cx) {
        // If 150 is needed, a font height of 20 becomes 20 * 120 / 150 = 16. The texts are then
        // measured again, as the split below uses their new widths.
        for (TextFieldLook* field : {&rows.odd, &rows.even})
            field->font.height = field->font.height * kSize.cx / needed;
        widest = Widest(graphics, rows);
    }
    const int rowHeight = kSize.cy / static_cast<int>(kRows.size());
    // The name column takes 66 of the 120 pixels, or more for a wide name, but leaves the price
    // its room: a 65-pixel name gives 71, while a 60-pixel price beside a 40-pixel name cuts it to
    // 54.
    const int split =
        std::min(std::max(kSize.cx * 11 / 20, widest.cx + 2 * kPadding), kSize.cx - widest.cy - 2 * kPadding);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        const SampleRow& sample = kRows[i];
        const TextFieldLook& field = i % 2 == 0 ? rows.odd : rows.even;
        const int top = static_cast<int>(i) * rowHeight;
        CRect name{0, top, split, top + rowHeight};
        CRect price{split, top, kSize.cx, top + rowHeight};
        graphics.FillSolidRect(name, field.back);
        graphics.FillSolidRect(price, sample.change > 0 ? field.backUp : sample.change < 0 ? field.backDown : field.back);
        graphics.SetFont(field.font);
        graphics.SetTextColor(field.text);
        CRect nameText{name.left + kPadding, name.top, name.right, name.bottom};
        graphics.DrawText(sample.name, nameText, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        graphics.SetTextColor(sample.change > 0 ? field.textUp : sample.change < 0 ? field.textDown : field.text);
        CRect priceText{price.left, price.top, price.right - kPadding, price.bottom};
        graphics.DrawText(sample.price, priceText, DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    const Pen grid{Pen::Solid, 1, rows.grid};
    if (rows.horizontalGrid)
        for (std::size_t i = 1; i < kRows.size(); ++i) {
            // The line takes the last pixel row of the sample row above it: 17, 35 and 53 with
            // rows 18 high.
            const int y = static_cast<int>(i) * rowHeight - 1;
            graphics.DrawLine({0, y}, {kSize.cx, y}, grid);
        }
    if (rows.verticalGrid)
        graphics.DrawLine({split - 1, 0}, {split - 1, kSize.cy}, grid);
}
