/*
 * Reads back the bytes that ToneWaveFile produces, and two shipped sounds, to check header fields
 * and pitch. Pitch is measured by counting how often the samples rise through zero. The helpers
 * rely on the 44-byte header that Make writes.
 */
#include "platform/media/ToneWaveFile.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace {

// Starts at the highest byte and shifts it up: the bytes 44 AC give 0xAC44 = 44100. The cast keeps
// a byte above 127 from being sign-extended over the others.
std::uint32_t ReadLittleEndian(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

// The wave must hold at least 44 bytes, as the subtraction is unsigned; both tests assert the size
// first. memcpy keeps the byte order, so a little-endian machine is expected.
std::vector<std::int16_t> Samples(const std::string& wave) {
    std::vector<std::int16_t> samples((wave.size() - 44) / 2);
    std::memcpy(samples.data(), wave.data() + 44, samples.size() * 2);
    return samples;
}

// Sign changes from negative to positive: one per period.
int Periods(const std::vector<std::int16_t>& samples, std::size_t from, std::size_t to) {
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i)
        count += samples[i - 1] < 0 && samples[i] >= 0 ? 1 : 0;
    return count;
}

}   // namespace

TEST(ToneWaveFileTest, WritesAPcmHeaderAndOneSamplePerTick) {
    const std::string wave = ToneWaveFile::Make({{440, 100}, {0, 20}});
    // 100 ms are 2205 samples and 20 ms are 441, at two bytes each.
    ASSERT_EQ(wave.size(), 44u + 2u * (2205 + 441));
    EXPECT_EQ(wave.substr(0, 4), "RIFF");
    EXPECT_EQ(ReadLittleEndian(wave, 4, 4), wave.size() - 8);
    EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(ReadLittleEndian(wave, 20, 2), 1u);   // PCM
    EXPECT_EQ(ReadLittleEndian(wave, 22, 2), 1u);   // mono
    EXPECT_EQ(ReadLittleEndian(wave, 24, 4), 22050u);
    EXPECT_EQ(ReadLittleEndian(wave, 28, 4), 44100u);
    EXPECT_EQ(ReadLittleEndian(wave, 34, 2), 16u);
    EXPECT_EQ(wave.substr(36, 4), "data");
    EXPECT_EQ(ReadLittleEndian(wave, 40, 4), wave.size() - 44);

    const auto samples = Samples(wave);
    // 440 Hz for 0.1 s is 44 periods. The tone starts at zero with no negative sample before it,
    // so its first rise is not counted; hence the tolerance.
    EXPECT_NEAR(Periods(samples, 0, 2205), 44, 1);
    EXPECT_EQ(samples.front(), 0) << "the tone fades in";
    EXPECT_LT(std::abs(samples[2204]), 200) << "the tone fades out";
    for (std::size_t i = 2205; i < samples.size(); ++i)
        ASSERT_EQ(samples[i], 0) << "silence at " << i;
}

TEST(ToneWaveFileTest, ShippedSoundsRiseForBuyAndFallForSell) {
    const struct {
        const wchar_t* name;
        bool rising;
    } sounds[] = {{L"buy.wav", true}, {L"sell.wav", false}};
    for (const auto& sound : sounds) {
        std::string wave;
        ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::GetProgramFolder(), sound.name), wave));
        ASSERT_GT(wave.size(), 44u);
        const auto samples = Samples(wave);
        // Periods in the first and the last tenth of the sound.
        const std::size_t tenth = samples.size() / 10;
        // Both spans have the same length, so the counts compare like frequencies: in 40 ms, 660
        // Hz gives about 26 periods and 990 Hz about 39.
        const int first = Periods(samples, 0, tenth);
        const int last = Periods(samples, samples.size() - tenth, samples.size());
        EXPECT_EQ(first < last, sound.rising) << first << " " << last;
    }
}
