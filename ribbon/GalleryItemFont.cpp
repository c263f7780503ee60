/*
 * Builds gallery items that show each font name in its own face. The constructor takes the font
 * from a shared cache, and Draw uses it for the caption.
 */
#include "ribbon/GalleryItemFont.h"

#include "platform/kit/ControlGalleryItems.h"
#include "platform/ui/Graphics.h"
#include "ribbon/InstalledFonts.h"

#include <map>

namespace {

// 15 points at 96 dots per inch, as a character height in pixels.
constexpr int kFifteenPointHeight = -20;

} // namespace

GalleryItemFont::GalleryItemFont(const std::wstring& faceName) : m_font(CachedFont(faceName))
{
    SetCaption(faceName);
    SetData(faceName);
}

std::shared_ptr<const Font> GalleryItemFont::CachedFont(const std::wstring& faceName)
{
    // UI thread only, like every gallery.
    static std::map<std::wstring, std::shared_ptr<const Font>> cache;
    // Indexing inserts a null entry for a new name, so null means first use. Entries are not
    // removed, and later items of that face share the font.
    auto& font = cache[faceName];
    if (!font) {
        Font made;
        made.faceName = faceName;
        // 15 points * 96 / 72 = 20 pixels.
        made.height = kFifteenPointHeight;
        font = std::make_shared<const Font>(made);
    }
    return font;
}

void GalleryItemFont::FillFontItems(ControlGalleryItems& items)
{
    for (const std::wstring& family : InstalledFonts::Families())
        items.AddItem(std::make_unique<GalleryItemFont>(family));
}

void GalleryItemFont::Draw(Graphics& graphics, const CRect& cell, bool, bool) const
{
    // Saved and restored so that this item's font and background mode do not carry over to
    // whatever is drawn next.
    graphics.Save();
    graphics.SetFont(*m_font);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    CRect text{cell.left + 4, cell.top, cell.right, cell.bottom};
    graphics.DrawText(GetCaption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    graphics.Restore();
}
