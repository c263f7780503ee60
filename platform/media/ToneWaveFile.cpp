/*
 * Turns a list of tones into a complete WAV file in memory. Make first renders the tones into one
 * run of samples, because the header states the size of the data ahead of the data itself. It then
 * writes the 44 header bytes, lowest byte of each number first, and appends the samples.
 */
#include "platform/media/ToneWaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace {

void AppendLittleEndian(std::string& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void AppendTone(std::string& samples, const ToneWaveFile::Tone& tone) {
    // Whole samples, rounded down: 100 ms give 22050 * 100 / 1000 = 2205.
    const int count = ToneWaveFile::kSampleRate * tone.milliseconds / 1000;
    // 176 samples for 8 ms; at least 1, as it is a divisor below.
    const int fade = std::max(1, ToneWaveFile::kSampleRate * ToneWaveFile::kFadeMilliseconds / 1000);
    for (int i = 0; i < count; ++i) {
        // Climbs from 0 to 1 and falls back to 0 at the last sample; a tone shorter than two fades
        // stays below its full volume.
        const double envelope = std::min({1.0, double(i) / fade, double(count - 1 - i) / fade});
        const double value = tone.volume * envelope *
                             std::sin(2 * std::numbers::pi * tone.frequency * i / ToneWaveFile::kSampleRate);
        const auto sample = static_cast<std::int16_t>(std::lround(value * 32767));
        AppendLittleEndian(samples, static_cast<std::uint16_t>(sample), 2);
    }
}

}   // namespace

std::string ToneWaveFile::Make(const std::vector<Tone>& tones) {
    std::string samples;
    for (const Tone& tone : tones)
        AppendTone(samples, tone);

    constexpr int kChannels = 1;
    constexpr int kBlockAlign = kChannels * kBitsPerSample / 8;
    const auto dataSize = static_cast<std::uint32_t>(samples.size());
    std::string out;
    out += "RIFF";
    // The size leaves out the first 8 bytes: 44 - 8 = 36, plus the data.
    AppendLittleEndian(out, 36 + dataSize, 4);
    out += "WAVEfmt ";
    AppendLittleEndian(out, 16, 4);   // size of the format chunk
    AppendLittleEndian(out, 1, 2);    // PCM
    AppendLittleEndian(out, kChannels, 2);
    AppendLittleEndian(out, kSampleRate, 4);
    AppendLittleEndian(out, kSampleRate * kBlockAlign, 4);
    AppendLittleEndian(out, kBlockAlign, 2);
    AppendLittleEndian(out, kBitsPerSample, 2);
    out += "data";
    AppendLittleEndian(out, dataSize, 4);
    out += samples;
    return out;
}
