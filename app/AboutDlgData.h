#pragma once
#include <memory>

// Where and how the About box writes the program's version on its picture.
// The data names the font by its height (0: the default GUI font's) and the
// colour by its index into the colour table; the About box makes both when
// it paints.
class AboutDlgData {
public:
    AboutDlgData(int x, int y, int fontHeight, int colorIndex)
        : m_x(x), m_y(y), m_fontHeight(fontHeight), m_colorIndex(colorIndex)
    {
    }
    virtual ~AboutDlgData() = default;

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }
    int GetFontHeight() const { return m_fontHeight; }
    int GetColorIndex() const { return m_colorIndex; }

private:
    int m_x;
    int m_y;
    int m_fontHeight;
    int m_colorIndex;
};

// The data of an edition; empty for an edition code without an About box.
std::shared_ptr<AboutDlgData> MakeAboutDlgData(int editionCode);
