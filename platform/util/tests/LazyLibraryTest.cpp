/*
 * Checks that a library is loaded and its functions resolved once, and that a failure is
 * remembered with the name that caused it. Open loads the library and then runs the caller's
 * function, which fetches addresses with Find; one failed Find makes the whole Open fail. Real
 * system libraries serve as the examples.
 */
#include "platform/util/LazyLibrary.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using Cosine = double (*)(double);

} // namespace

TEST(LazyLibraryTest, FindsTheFunctionsOfAnOpenedLibrary)
{
    LazyLibrary library("libm.so.6");
    Cosine cosine = nullptr;
    EXPECT_TRUE(library.Open([&](LazyLibrary& opened) { opened.Find("cos", cosine); }));
    ASSERT_NE(cosine, nullptr);
    EXPECT_DOUBLE_EQ(cosine(0.0), 1.0);
    EXPECT_TRUE(library.Error().empty());
}

TEST(LazyLibraryTest, AMissingLibraryOrFunctionFailsWithItsName)
{
    LazyLibrary missing("libvalmoro-no-such-library.so.9");
    int resolved = 0;
    EXPECT_FALSE(missing.Open([&](LazyLibrary&) { ++resolved; }));
    // The caller's function runs only after a successful load.
    EXPECT_EQ(resolved, 0);
    EXPECT_NE(missing.Error().find(L"libvalmoro-no-such-library.so.9"), std::wstring::npos);

    LazyLibrary partial("libm.so.6");
    Cosine cosine = nullptr;
    Cosine absent = nullptr;
    // The missing name is asked for first, so the successful Find after it must not turn the
    // result back into success.
    EXPECT_FALSE(partial.Open([&](LazyLibrary& opened) {
        opened.Find("valmoro_no_such_function", absent);
        opened.Find("cos", cosine);
    }));
    EXPECT_EQ(absent, nullptr);
    EXPECT_NE(partial.Error().find(L"valmoro_no_such_function"), std::wstring::npos);
    // The first failure stays the reason, and a second Open does not retry.
    EXPECT_FALSE(partial.Open([&](LazyLibrary&) { FAIL() << "resolved twice"; }));
}

TEST(LazyLibraryTest, OpensOnceWhenThreadsAskTogether)
{
    LazyLibrary library("libm.so.6");
    std::atomic<int> resolved = 0;
    std::vector<std::thread> threads;
    // All eight calls must return true, though only one of them runs the function.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&] { EXPECT_TRUE(library.Open([&](LazyLibrary&) { ++resolved; })); });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(resolved, 1);
}

TEST(LazyLibraryTest, IsInProcessOnceLinkedOrOpened)
{
    // The test program has libm loaded already, so no Open is needed.
    EXPECT_TRUE(LazyLibrary("libm.so.6").IsInProcess());
    EXPECT_FALSE(LazyLibrary("libvalmoro-no-such-library.so.9").IsInProcess());
    // Linked by nothing this program loads; the one test that opens it.
    LazyLibrary expat("libexpat.so.1");
    EXPECT_FALSE(expat.IsInProcess());
    ASSERT_TRUE(expat.Open([](LazyLibrary&) {}));
    EXPECT_TRUE(expat.IsInProcess());
    // A new object that opened nothing agrees, so the answer is about the process and not the
    // object.
    EXPECT_TRUE(LazyLibrary("libexpat.so.1").IsInProcess());
}
