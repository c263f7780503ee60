#pragma once
#include <latch>
#include <thread>

// Fontconfig reads its configuration and font caches on the first font
// lookup: several milliseconds of a start that Qt's own start does not need.
// Made before the application object, a loader reads them on a worker
// meanwhile; the first font lookup waits for it (a lookup that did not
// would read them a second time).
class QtFontConfigLoader {
public:
    QtFontConfigLoader();
    // Waits for the worker.
    ~QtFontConfigLoader();
    QtFontConfigLoader(const QtFontConfigLoader&) = delete;
    QtFontConfigLoader& operator=(const QtFontConfigLoader&) = delete;

    // Returns once the loader alive, if any, has read the configuration.
    // Any thread; at once in a child forked meanwhile, which has no worker.
    static void Wait();

private:
    const int m_process;
    std::latch m_read{1};
    std::thread m_worker;
};
