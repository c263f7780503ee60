#pragma once
#include <string>
#include <vector>

// A short sound made of sine tones, as the bytes of a WAV file (RIFF, PCM,
// 16-bit, mono).
class ToneWaveFile {
public:
    static constexpr int kSampleRate = 22050;
    static constexpr int kBitsPerSample = 16;
    // Length of the fade at each end of a tone, so that tones do not click.
    static constexpr int kFadeMilliseconds = 8;

    struct Tone {
        double frequency = 0;   // Hz; 0 is silence
        int milliseconds = 0;
        double volume = 0.5;    // of full scale
    };

    static std::string Make(const std::vector<Tone>& tones);
};
