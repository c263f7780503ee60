#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <utility>

// Which icon each command shows: icon `index` of the PNG strip `pngId`,
// kept per icon size (16 or 32 pixels).
class ImageManager {
public:
    struct Icon {
        int pngId = 0;
        int index = 0;
        bool operator==(const Icon&) const = default;
    };

    // Icon i of the strip goes to commandIds[i].
    void SetIcons(int pngId, std::span<const unsigned> commandIds, int size);
    std::optional<Icon> GetIcon(unsigned commandId, int size) const;

private:
    std::map<std::pair<unsigned, int>, Icon> m_icons;
};
