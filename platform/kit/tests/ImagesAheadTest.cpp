/*
 * Checks who decodes an image that ImagesAhead was given: its worker or the thread that takes it.
 * Sources makes the decoding functions, which note the decoding thread and count the calls. The
 * function for key 0 stops at a latch, which lets a test hold the worker at a known point.
 */
#include "platform/kit/ImagesAhead.h"
#include "platform/util/Processors.h"
#include "platform/util/testing/OneProcessor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <thread>

namespace {

// Images of one pixel, their key's colour, that remember the thread which
// decoded them; the first one holds the worker until it is let go.
class Sources {
public:
    std::vector<ImagesAhead::Source> Make(int count)
    {
        std::vector<ImagesAhead::Source> sources;
        for (int key = 0; key < count; ++key)
            sources.push_back({key, [this, key] {
                                   // Key 0 reports that its decoding has begun and then blocks
                                   // until LetGo, whichever thread runs it.
                                   if (key == 0) {
                                       m_workerOnFirst.count_down();
                                       m_letGo.wait();
                                   }
                                   m_decoders[key] = std::this_thread::get_id();
                                   ++m_decoded;
                                   return Image(1, 1, 0xFF000000u + static_cast<unsigned>(key));
                               }});
        return sources;
    }
    void WaitForWorkerOnFirst() { m_workerOnFirst.wait(); }
    void LetGo() { m_letGo.count_down(); }
    std::thread::id DecoderOf(int key) const { return m_decoders[key]; }
    int Decoded() const { return m_decoded; }

private:
    std::latch m_workerOnFirst{1};
    std::latch m_letGo{1};
    // One slot for each key from 0 to 3, so Make must not be asked for more than four.
    std::thread::id m_decoders[4];
    std::atomic<int> m_decoded{0};
};

TEST(ImagesAheadTest, ATakerDecodesWhatTheWorkerHasNotBegunAndWaitsForWhatItHas)
{
    // With no worker, nobody would begin the first image and the wait below would not end.
    if (Processors::Usable() < 2)
        GTEST_SKIP() << "one processor: no worker";
    // Declared before the ImagesAhead that uses it and so destroyed after it, as the functions
    // refer to its latches.
    Sources sources;
    ImagesAhead ahead(sources.Make(3));
    // From here the worker is known to be busy with key 0, so the image for key 2 must be decoded
    // by this thread.
    sources.WaitForWorkerOnFirst();

    const std::optional<Image> third = ahead.Take(2);
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetPixel(0, 0), 0xFF000002u);
    EXPECT_EQ(sources.DecoderOf(2), std::this_thread::get_id()) << "not begun by the worker, held on the first";

    // Another thread opens the latch, because this one blocks in Take until the worker has
    // finished.
    std::thread release([&] { sources.LetGo(); });
    const std::optional<Image> first = ahead.Take(0);
    release.join();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->GetPixel(0, 0), 0xFF000000u);
    EXPECT_NE(sources.DecoderOf(0), std::this_thread::get_id()) << "the worker's own, waited for";

    EXPECT_FALSE(ahead.Take(0)) << "taken already";
    EXPECT_FALSE(ahead.Take(7)) << "never given";
    // The worker, now free, may have got to this image first, so only the pixel is checked and not
    // the thread.
    const std::optional<Image> second = ahead.Take(1);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetPixel(0, 0), 0xFF000001u);
}

// On one processor nothing is decoded ahead: each image is its taker's.
TEST(ImagesAheadTest, OnOneProcessorEachImageIsDecodedWhenTaken)
{
    Sources sources;
    std::thread([&] {
        ASSERT_TRUE(KeepToOneProcessor());
        ASSERT_EQ(Processors::Usable(), 1);
        ImagesAhead ahead(sources.Make(3));
        // Opened before any Take: here the taker runs the function for key 0 itself and would
        // block on the latch.
        sources.LetGo();
        EXPECT_EQ(sources.Decoded(), 0);
        for (const int key : {2, 0, 1}) {
            const std::optional<Image> image = ahead.Take(key);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->GetPixel(0, 0), 0xFF000000u + static_cast<unsigned>(key));
            EXPECT_EQ(sources.DecoderOf(key), std::this_thread::get_id()) << key;
        }
    }).join();
    EXPECT_EQ(sources.Decoded(), 3);
}

} // namespace
