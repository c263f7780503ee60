#pragma once
#include <condition_variable>
#include <latch>
#include <mutex>
#include <thread>

// Fontconfig reads its configuration and font caches on the first font
// lookup: several milliseconds of a start that Qt's own start does not need.
// Made before the application object, a loader reads them on a worker
// meanwhile; the first font lookup waits for it (a lookup that did not
// would read them a second time). Once the application exists the worker
// also fills Qt's font database, which the first font a window asks for
// would otherwise fill on the UI thread (Qt's font database is thread-safe:
// a lookup meanwhile waits for the fill).
class QtFontConfigLoader {
public:
    QtFontConfigLoader();
    // Finish.
    ~QtFontConfigLoader();
    QtFontConfigLoader(const QtFontConfigLoader&) = delete;
    QtFontConfigLoader& operator=(const QtFontConfigLoader&) = delete;

    // The application exists: the worker fills the font database once the
    // configuration is read, when the program has more than one processor.
    void FillFontDatabase();
    // Before the application goes: a fill not begun is dropped, and the
    // worker is waited for.
    void Finish();

    // Returns once the loader alive, if any, has read the configuration.
    // Any thread; at once in a child forked meanwhile, which has no worker.
    static void Wait();

private:
    enum class Next { Undecided, Fill, End };

    void Work();

    const int m_process;
    std::latch m_read{1};
    std::mutex m_mutex;
    std::condition_variable m_decided;
    Next m_next = Next::Undecided;
    std::thread m_worker;
};
