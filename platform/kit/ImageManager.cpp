/*
 * Resolves a command and an icon size to a square cell of an image strip. One map leads from
 * command and size to a strip id and index, another from strip id to image; GetIconImage joins the
 * two. GetStrip fills the second map on a miss, first from the images DecodeAhead queued, then by
 * decoding on the spot. DecodeAhead queues just the icons already set, so it belongs after the
 * SetIcons calls.
 */
#include "platform/kit/ImageManager.h"

#include "platform/kit/PngDecoder.h"
#include "platform/res/ResourceManager.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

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

void ImageManager::SetStrip(int pngId, Image strip) { m_strips[pngId] = std::move(strip); }

void ImageManager::SetCustomIcon(unsigned commandId, Image icon)
{
    // Resource ids are positive: a command's own image cannot meet one.
    const int pngId = -static_cast<int>(commandId);
    // The width becomes the size key: an image 32 pixels wide replaces the command's icon at 32
    // and leaves the one at 16.
    const int size = icon.GetWidth();
    m_strips[pngId] = std::move(icon);
    m_icons[{commandId, size}] = Icon{pngId, 0};
}

std::optional<ImageManager::IconImage> ImageManager::GetIconImage(unsigned commandId, int size) const
{
    const auto icon = GetIcon(commandId, size);
    if (!icon)
        return std::nullopt;
    const Image& strip = GetStrip(icon->pngId);
    // Index 3 at size 16 spans 48 to 64, so a strip 60 pixels wide yields no icon.
    const CRect source{icon->index * size, 0, (icon->index + 1) * size, size};
    if (strip.IsNull() || source.right > strip.GetWidth() || size > strip.GetHeight())
        return std::nullopt;
    return IconImage{&strip, source};
}

const Image& ImageManager::GetStrip(int pngId) const
{
    const auto found = m_strips.find(pngId);
    if (found != m_strips.end())
        return found->second;
    if (m_ahead)
        if (std::optional<Image> strip = m_ahead->Take(pngId))
            return m_strips[pngId] = std::move(*strip);
    // A null result is stored as well, so an unreadable file is not tried at each paint.
    return m_strips[pngId] = LoadPng(static_cast<unsigned>(pngId));
}

void ImageManager::DecodeAhead()
{
    std::set<int> pngIds;
    // Negative ids are commands' own images, which have no resource file.
    for (const auto& [command, icon] : m_icons)
        if (icon.pngId > 0 && !m_strips.contains(icon.pngId))
            pngIds.insert(icon.pngId);
    std::vector<ImagesAhead::Source> sources;
    for (const int pngId : pngIds)
        sources.push_back({pngId, [pngId] { return LoadPng(static_cast<unsigned>(pngId)); }});
    m_ahead = std::make_unique<ImagesAhead>(std::move(sources));
}

Image ImageManager::LoadPng(unsigned pngId)
{
    const std::string name = "images/" + std::to_string(pngId) + ".png";
    return PngDecoder::Decode(ResourceManager::Instance().GetData(name), name);
}
