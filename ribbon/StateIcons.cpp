/*
 * Maps a state number to a PNG resource, loads that picture on first use and paints it, in grey if
 * asked. DrawStateIcon takes the shared icon from GetStateIcon, whose process-wide cache is
 * guarded by a mutex. Greying makes a new image on each call and is not cached.
 */
#include "ribbon/StateIcons.h"

#include "platform/kit/ImageManager.h"
#include "platform/ui/Graphics.h"

#include <array>
#include <cmath>
#include <map>
#include <mutex>
#include <string>

unsigned GetStateIconResourceId(int state)
{
    // The position is the state, so state 6 gives 903; reordering the entries changes the icons.
    static constexpr std::array<unsigned, 14> kIds{895, 894, 893, 892, 891, 890, 903,
                                                   902, 919, 944, 928, 945, 1358, 1357};
    if (state < 0 || state >= static_cast<int>(kIds.size()))
        return 0;
    return kIds[static_cast<std::size_t>(state)];
}

std::shared_ptr<const Image> GetStateIcon(int state)
{
    static std::mutex lock;
    static std::map<int, std::shared_ptr<const Image>> cache;
    const std::lock_guard guard(lock);
    // A new state gets an empty pointer here, filled below. A state without a resource caches a
    // null image, so callers can dereference the result.
    auto& icon = cache[state];
    if (!icon) {
        const unsigned id = GetStateIconResourceId(state);
        icon = std::make_shared<const Image>(id == 0 ? Image{} : ImageManager::LoadPng(id));
    }
    return icon;
}

Image GreyImage(const Image& image)
{
    Image grey = image;
    const int count = image.GetWidth() * image.GetHeight();
    std::uint32_t* pixels = grey.Bits();
    for (int i = 0; i < count; ++i) {
        const std::uint32_t argb = pixels[i];
        // The weights add up to 1, so the level stays within 0-255. Pure green 0xFF00FF00 gives
        // 150.45, rounded to 150, and becomes 0xFF969696.
        const double level = 0.3 * ((argb >> 16) & 0xFF) + 0.59 * ((argb >> 8) & 0xFF) + 0.11 * (argb & 0xFF);
        const auto channel = static_cast<std::uint32_t>(std::lround(level));
        pixels[i] = (argb & 0xFF000000u) | (channel << 16) | (channel << 8) | channel;
    }
    return grey;
}

void DrawStateIcon(Graphics& graphics, const CRect& rect, int state, bool grey)
{
    const std::shared_ptr<const Image> icon = GetStateIcon(state);
    if (icon->IsNull())
        return;
    const CPoint at{rect.left, (rect.top + rect.bottom) / 2 - icon->GetHeight() / 2};
    graphics.DrawImage(grey ? GreyImage(*icon) : *icon, at);
}
