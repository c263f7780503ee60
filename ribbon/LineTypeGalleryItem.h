#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/ui/Color.h"

// A gallery item drawn as a line of one pen style (0 solid to 4
// dash-dot-dot); its id and caption are the style.
class LineTypeGalleryItem : public GalleryItem {
public:
    explicit LineTypeGalleryItem(int penStyle) : m_penStyle(penStyle)
    {
        SetID(penStyle);
        SetCaption(std::to_wstring(penStyle));
        SetData(penStyle);
    }
    int GetPenStyle() const { return m_penStyle; }
    // A line of the style, width 1, across the item at its middle.
    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;
    // The same line for any pen style, in the kit's text colour.
    static void DrawPenLine(Graphics& graphics, const CRect& rect, int penStyle, COLORREF colour);

private:
    int m_penStyle;
};
