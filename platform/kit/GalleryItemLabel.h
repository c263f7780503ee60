#pragma once
#include "platform/kit/GalleryItem.h"

// A caption row of a gallery that shows labels; an empty one with a small
// height is a separator line.
class GalleryItemLabel : public GalleryItem {
public:
    explicit GalleryItemLabel(const std::wstring& caption) { SetCaption(caption); }

    bool IsLabel() const override { return true; }
    // The caption on a shaded strip with a line along its bottom.
    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;
    // The same look for any caption strip.
    static void DrawLabel(Graphics& graphics, const CRect& rect, const std::wstring& caption);
};
