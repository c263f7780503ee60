#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

// The look of the overall pane: its font and the colours of its bars.
class IOverallWindowStyle {
public:
    virtual ~IOverallWindowStyle() = default;
    virtual const Font& GetFont() const = 0;
    virtual int GetTextHeight() const = 0;
    virtual COLORREF GetFontColor() const = 0;
    virtual COLORREF GetIncreaseColor() const = 0;
    virtual COLORREF GetDecreaseColor() const = 0;
    virtual COLORREF GetNoChangeColor() const = 0;
    virtual COLORREF GetBkColor() const = 0;
};
