#include "platform/qt/QtFontConfigLoader.h"

#include "platform/qt/QtConvert.h"
#include "platform/ui/Font.h"

#include <gtest/gtest.h>

#include <fontconfig/fontconfig.h>

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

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

// Told that the application exists, the worker also fills Qt's font
// database and looks up the default font while this thread looks fonts up
// too; a later request after the end does nothing.
TEST(QtFontConfigLoaderTest, FillsTheFontDatabaseBesideTheUIThreadsLookups)
{
    ASSERT_NE(QCoreApplication::instance(), nullptr);
    QtFontConfigLoader loader;
    loader.FillFontDatabase();
    const QString family = QFontInfo(QtConvert::ToQFont(Font{})).family();
    const QString bold = QFontInfo(QtConvert::ToQFont(Font{L"Tahoma", -12, Font::Bold})).family();
    loader.Finish();
    EXPECT_FALSE(family.isEmpty());
    EXPECT_TRUE(QFontDatabase::families().contains(family));
    EXPECT_TRUE(QFontDatabase::families().contains(bold));
    loader.FillFontDatabase();
}
