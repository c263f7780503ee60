#include "platform/qt/QtFontConfigLoader.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <sys/wait.h>
#include <unistd.h>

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

// A child forked while the configuration is read has no worker to wait for.
TEST(QtFontConfigLoaderTest, AChildForkedMeanwhileDoesNotWait)
{
    QtFontConfigLoader loader;
    const pid_t child = fork();
    if (child == 0) {
        QtFontConfigLoader::Wait();
        std::_Exit(0);
    }
    ASSERT_GT(child, 0);
    int status = 1;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}
