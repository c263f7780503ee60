/*
 * Supplies the overall pane's look through the read-only style interface, while the setters and
 * the settings functions change it. The text height is derived from the font and kept beside it,
 * so the two have to change together. The colours are independent of each other and of the font.
 */
#pragma once
#include "sessionstatistics/IOverallWindowStyle.h"

class Settings;

// The overall pane's part of the statistics style.
class OveralWindowStyle : public IOverallWindowStyle {
public:
    OveralWindowStyle();

    const Font& GetFont() const override { return m_font; }
    // One and a half times the font's height.
    int GetTextHeight() const override { return m_textHeight; }
    COLORREF GetFontColor() const override { return m_fontColor; }
    COLORREF GetIncreaseColor() const override { return m_increaseColor; }
    COLORREF GetDecreaseColor() const override { return m_decreaseColor; }
    COLORREF GetNoChangeColor() const override { return m_noChangeColor; }
    COLORREF GetBkColor() const override { return m_bkColor; }

    // Also recomputes the text height; assigning m_font directly would leave the old height in
    // place.
    void SetFont(const Font& font);
    void SetFontColor(COLORREF color) { m_fontColor = color; }
    void SetIncreaseColor(COLORREF color) { m_increaseColor = color; }
    void SetDecreaseColor(COLORREF color) { m_decreaseColor = color; }
    void SetNoChangeColor(COLORREF color) { m_noChangeColor = color; }
    void SetBkColor(COLORREF color) { m_bkColor = color; }

    void Serialize(Settings& node) const;
    // Keeps what the node lacks or holds unreadable.
    void Unserialize(const Settings& node);

private:
    Font m_font;
    // Zero lasts just until the constructor sets the default font, whose height of 11 gives 16.
    int m_textHeight = 0;
    COLORREF m_fontColor = RGB(0, 0, 0);
    COLORREF m_increaseColor = RGB(0, 200, 0);
    COLORREF m_noChangeColor = RGB(0, 0, 200);
    COLORREF m_decreaseColor = RGB(200, 0, 0);
    COLORREF m_bkColor = RGB(255, 255, 255);
};
