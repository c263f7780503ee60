#include "platform/qt/QtFontConfigLoader.h"

#include "platform/qt/QtConvert.h"
#include "platform/ui/Font.h"
#include "platform/util/Processors.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <atomic>

namespace {

std::atomic<QtFontConfigLoader*> s_loader{nullptr};

} // namespace

QtFontConfigLoader::QtFontConfigLoader() : m_process(static_cast<int>(::getpid())), m_worker([this] { Work(); })
{
    s_loader = this;
}

QtFontConfigLoader::~QtFontConfigLoader()
{
    QtFontConfigLoader* self = this;
    s_loader.compare_exchange_strong(self, nullptr);
    Finish();
}

void QtFontConfigLoader::Work()
{
    FcInit();
    m_read.count_down();
    std::unique_lock lock(m_mutex);
    m_decided.wait(lock, [this] { return m_next != Next::Undecided; });
    const bool fill = m_next == Next::Fill;
    lock.unlock();
    if (fill) {
        QFontDatabase::families();
        // The default font's look-up fills caches every thread shares (its
        // family's styles and fallbacks); its engine stays this thread's.
        QFontInfo(QtConvert::ToQFont(Font{})).family();
    }
}

void QtFontConfigLoader::FillFontDatabase()
{
    // On one processor the fill would only take turns with the UI thread,
    // and the default font's engine would be made twice.
    if (Processors::Usable() < 2)
        return;
    {
        std::lock_guard lock(m_mutex);
        if (m_next == Next::Undecided)
            m_next = Next::Fill;
    }
    m_decided.notify_one();
}

void QtFontConfigLoader::Finish()
{
    {
        std::lock_guard lock(m_mutex);
        if (m_next == Next::Undecided)
            m_next = Next::End;
    }
    m_decided.notify_one();
    if (m_worker.joinable())
        m_worker.join();
}

void QtFontConfigLoader::Wait()
{
    QtFontConfigLoader* loader = s_loader.load();
    if (loader && loader->m_process == static_cast<int>(::getpid()))
        loader->m_read.wait();
}
