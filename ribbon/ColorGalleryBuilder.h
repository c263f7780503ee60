#pragma once
#include <memory>
#include <string>

class ControlGallery;
class ControlGalleryItems;

// Fills a colour gallery: an optional default entry, the theme colours in
// six shades, the fixed colours and "Więcej kolorów", in the cell sizes of
// an office suite's colour menu.
class ColorGalleryBuilder {
public:
    static constexpr int kCellSize = 17;
    static constexpr int kWidth = 170;

    // Adds the entries to `items`; `defaultCaption` empty captions the
    // default entry "Domyślny". Answers the gallery's height base.
    static int FillItems(ControlGalleryItems& items, bool withDefault, const std::wstring& defaultCaption);
    // The gallery that shows them: labels, no scroll bar.
    static std::unique_ptr<ControlGallery> MakeGallery(std::shared_ptr<ControlGalleryItems> items, int heightBase);
};
