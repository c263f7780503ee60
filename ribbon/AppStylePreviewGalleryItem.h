#pragma once
#include "ribbon/BitmapGalleryItem.h"

#include <map>
#include <memory>
#include <string>

class StyleBase;

// An application theme's preview in the theme gallery, on white, with the
// previews of the theme's chart-window and table styles painted over their
// places in the picture.
class AppStylePreviewGalleryItem : public BitmapGalleryItem {
public:
    // Where the theme's styles go in its picture.
    static constexpr CRect kChartArea{12, 38, 12 + 134, 38 + 103};
    static constexpr int kTableLeft = 151;
    static constexpr int kTableTop = 33;
    static constexpr int kTableWidth = 123;
    static constexpr int kTableBandHeight = 118;

    // `windowStyles`: the theme's default style id by module name.
    AppStylePreviewGalleryItem(std::shared_ptr<const LazyImage> image, const std::wstring& caption,
                               std::map<std::wstring, int> windowStyles = {})
        : BitmapGalleryItem(std::move(image), caption, 0xFFFFFF), m_windowStyles(std::move(windowStyles))
    {
    }

    void DrawImage(Graphics& graphics, CPoint at) const override;
    // The height a table preview of that size takes in the band; 0 for a
    // preview without width.
    static int TableHeight(CSize preview);

private:
    // The theme's style for the module, when the container has it with that type.
    std::shared_ptr<StyleBase> ThemeStyle(const std::wstring& module, const std::wstring& typeName) const;

    std::map<std::wstring, int> m_windowStyles;
};
