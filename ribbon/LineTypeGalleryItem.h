#pragma once
#include "platform/kit/GalleryItem.h"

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

private:
    int m_penStyle;
};
