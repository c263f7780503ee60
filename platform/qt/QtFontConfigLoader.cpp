#include "platform/qt/QtFontConfigLoader.h"

#include <fontconfig/fontconfig.h>

#include <atomic>

namespace {

std::atomic<QtFontConfigLoader*> s_loader{nullptr};

} // namespace

QtFontConfigLoader::QtFontConfigLoader()
    : m_worker([this] {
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
    if (QtFontConfigLoader* loader = s_loader.load())
        loader->m_read.wait();
}
