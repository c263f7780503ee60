#pragma once
#include "platform/ui/Image.h"

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

// Images decoded in turn on a worker of their own while the program goes on
// to other work, each taken once by its key. An image the worker has not
// begun is decoded by its taker at once, so a taker never waits for images
// ahead of its own, only for the one the worker is on. With one usable
// processor there is no worker, which would only take turns with the
// taker: each image is decoded when it is taken.
class ImagesAhead {
public:
    struct Source {
        int key = 0;
        std::function<Image()> decode;
    };

    explicit ImagesAhead(std::vector<Source> sources);
    // The worker ends after the image it is on.
    ~ImagesAhead();
    ImagesAhead(const ImagesAhead&) = delete;
    ImagesAhead& operator=(const ImagesAhead&) = delete;

    // The image of `key`; none for a key not given or already taken.
    // Called from one thread only.
    std::optional<Image> Take(int key);

private:
    struct Item {
        Source source;
        Image image;
        // Whoever sets it first decodes the image.
        std::atomic<bool> begun{false};
        std::atomic<bool> done{false};
        bool taken = false;
    };

    void Work(const std::stop_token& stop);

    std::vector<Item> m_items;
    // Last: joined before the items go.
    std::jthread m_worker;
};
