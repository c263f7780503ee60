/*
 * Holds plain data for tooltips: display switches that start switched off, and what one tooltip
 * shows and for which area.
 */
#pragma once
#include "platform/util/Geometry.h"

#include <string>

class ImageManager;

// How a bar's tooltips look.
class ToolTipContext {
public:
    int GetStyle() const { return m_style; }
    void SetStyle(int style) { m_style = style; }
    bool IsShowTitleAndDescription() const { return m_titleAndDescription; }
    void ShowTitleAndDescription(bool show) { m_titleAndDescription = show; }
    bool IsShowImage() const { return m_image; }
    void ShowImage(bool show) { m_image = show; }

private:
    int m_style = 0;
    bool m_titleAndDescription = false;
    bool m_image = false;
};

// The tooltip a window offers for a point.
struct ToolInfo {
    CRect rect;
    unsigned id = 0;
    std::wstring title;
    std::wstring text;
    std::wstring description;
    // Not owned, so the manager must outlive its use here; null when no images were given.
    const ImageManager* images = nullptr;
};
