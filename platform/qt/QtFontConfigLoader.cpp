#include "platform/qt/QtFontConfigLoader.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <atomic>

namespace {

std::atomic<QtFontConfigLoader*> s_loader{nullptr};

} // namespace

QtFontConfigLoader::QtFontConfigLoader()
    : m_process(static_cast<int>(::getpid())), m_worker([this] {
          FcInit();
          m_read.count_down();
      })
{
    s_loader = this;
}

QtFontConfigLoader::~QtFontConfigLoader()
{
    QtFontConfigLoader* self = this;
    s_loader.compare_exchange_strong(self, nullptr);
    m_worker.join();
}

void QtFontConfigLoader::Wait()
{
    QtFontConfigLoader* loader = s_loader.load();
    if (loader && loader->m_process == static_cast<int>(::getpid()))
        loader->m_read.wait();
}
