/*
 * Decodes a list of images in order on a worker while another thread takes them by key. Both sides
 * exchange an item's begun flag, and the one that finds it false decodes; for the worker's items,
 * done then hands the image over.
 */
#include "platform/kit/ImagesAhead.h"

#include "platform/util/Processors.h"

#include <utility>

ImagesAhead::ImagesAhead(std::vector<Source> sources) : m_items(sources.size())
{
    for (std::size_t i = 0; i < sources.size(); ++i)
        m_items[i].source = std::move(sources[i]);
    if (Processors::Usable() > 1)
        m_worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

ImagesAhead::~ImagesAhead() = default;

void ImagesAhead::Work(const std::stop_token& stop)
{
    for (Item& item : m_items) {
        if (stop.stop_requested())
            return;
        if (item.begun.exchange(true))
            continue;
        item.image = item.source.decode();
        // Set after the image is stored, so a taker that sees it reads a finished image.
        item.done = true;
        item.done.notify_one();
    }
}

std::optional<Image> ImagesAhead::Take(int key)
{
    for (Item& item : m_items) {
        if (item.source.key != key || item.taken)
            continue;
        item.taken = true;
        if (!item.begun.exchange(true))
            return item.source.decode();
        item.done.wait(false);
        return std::move(item.image);
    }
    return std::nullopt;
}
