#pragma once
#include "platform/kit/ImagesAhead.h"
#include "platform/ui/Image.h"
#include "platform/util/Geometry.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <utility>

// Which icon each command shows: icon `index` of the PNG strip `pngId`,
// kept per icon size (16 or 32 pixels). The strips are the resource files
// "images/<pngId>.png", icons side by side, read when first drawn.
class ImageManager {
public:
    struct Icon {
        int pngId = 0;
        int index = 0;
        bool operator==(const Icon&) const = default;
    };
    // The part of a strip that is one icon.
    struct IconImage {
        const Image* strip = nullptr;
        CRect source;
    };

    // Icon i of the strip goes to commandIds[i].
    void SetIcons(int pngId, std::span<const unsigned> commandIds, int size);
    std::optional<Icon> GetIcon(unsigned commandId, int size) const;

    // The resource image "images/<pngId>.png"; null when it is missing or
    // unreadable (logged).
    static Image LoadPng(unsigned pngId);

    // The command shows `icon` (square, its width the size) instead of a
    // strip's icon, until it is given another.
    void SetCustomIcon(unsigned commandId, Image icon);

    // Puts `strip` in place of the resource file of the id.
    void SetStrip(int pngId, Image strip);
    // The command's icon of the size; none when it has none, or its strip
    // is missing, unreadable or too short.
    std::optional<IconImage> GetIconImage(unsigned commandId, int size) const;
    // Begins to read the resource strips of the icons set so far on a worker
    // (ImagesAhead), while the program goes on to its first paint.
    void DecodeAhead();

private:
    const Image& GetStrip(int pngId) const;

    std::map<std::pair<unsigned, int>, Icon> m_icons;
    // Read on first use; a strip that cannot be read stays null.
    mutable std::map<int, Image> m_strips;
    mutable std::unique_ptr<ImagesAhead> m_ahead;
};
