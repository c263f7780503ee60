#include "platform/qt/QtFontConfigLoader.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <thread>
#include <vector>

// Font lookups on any thread wait for the configuration being read, and go
// on at once when no loader is alive.
TEST(QtFontConfigLoaderTest, WaitersOnAnyThreadGoOnOnceTheConfigurationIsRead)
{
    QtFontConfigLoader::Wait();
    {
        QtFontConfigLoader loader;
        std::vector<std::thread> lookups;
        for (int i = 0; i < 3; ++i)
            lookups.emplace_back([] {
                QtFontConfigLoader::Wait();
                EXPECT_NE(FcConfigGetCurrent(), nullptr);
            });
        QtFontConfigLoader::Wait();
        for (std::thread& lookup : lookups)
            lookup.join();
    }
    QtFontConfigLoader::Wait();
}
