#pragma once
#include "platform/media/SoundLibrary.h"

#include <mutex>
#include <string>

// Plays sound files through libcanberra, one at a time. The library and the
// connection to the sound system are opened on first use, the connection
// again after it failed, so a sound device that appears later is found.
class SoundPlayer {
public:
    SoundPlayer();
    ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Plays the file and returns when it ended. A sound that cannot be played
    // (no sound device, no file, an unknown format) is logged as a warning
    // and the result is false.
    bool PlayFile(const std::wstring& path);

    // Why a sound did not play, for the log: a missing file, a missing sound
    // device (which the drivers may call "not found" too), or the driver's words.
    static std::wstring FailureReason(int result, const std::wstring& path);

private:
    bool Open(std::string& error);
    void Close();

    std::mutex m_mutex;   // one sound at a time
    ca_context* m_context = nullptr;
    const SoundLibrary::Functions* m_canberra = nullptr;
};
