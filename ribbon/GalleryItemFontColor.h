#pragma once
#include "platform/kit/GalleryItem.h"
#include "platform/ui/Color.h"

// A colour cell of a colour gallery: the id is the colour, the caption and
// tooltip name it. The gaps keep a cell apart from its neighbours above and
// below.
class GalleryItemFontColor : public GalleryItem {
public:
    GalleryItemFontColor(COLORREF color, const std::wstring& text, bool topGap, bool bottomGap);

    bool HasTopGap() const { return m_topGap; }
    bool HasBottomGap() const { return m_bottomGap; }

    void Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const override;
    // A colour cell as galleries and the colour picker draw it: framed
    // twice when hot or current, else with grey lines on its open sides.
    static void DrawCell(Graphics& graphics, CRect rect, COLORREF color, bool topGap, bool bottomGap, bool hot,
                         bool current);

private:
    bool m_topGap;
    bool m_bottomGap;
};
