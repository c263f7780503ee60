#include "platform/kit/ImageManager.h"

void ImageManager::SetIcons(int pngId, std::span<const unsigned> commandIds, int size)
{
    int index = 0;
    for (const unsigned id : commandIds)
        m_icons[{id, size}] = Icon{pngId, index++};
}

std::optional<ImageManager::Icon> ImageManager::GetIcon(unsigned commandId, int size) const
{
    const auto found = m_icons.find({commandId, size});
    if (found == m_icons.end())
        return std::nullopt;
    return found->second;
}
