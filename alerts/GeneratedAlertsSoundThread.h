#pragma once
#include "alerts/AlertNotifierThread.h"
#include "alerts/IAlertSoundPlayer.h"

#include <atomic>
#include <functional>
#include <string>

// Plays the sound of a fired alert on its own thread, one sound at a time.
// Requests are not queued: the last side asked for before the thread looks
// is played, and a request that comes while a sound plays is played after it.
class GeneratedAlertsSoundThread : public AlertNotifierThread, public IAlertSoundPlayer {
public:
    // The file to play for a side (AlertCommon::edatSell or edatBuy), read
    // when its sound is due, so a changed setting counts at once.
    using SoundFileForSide = std::function<std::wstring(int side)>;
    // Plays a file and returns when it ended.
    using SoundOutput = std::function<void(const std::wstring& path)>;

    // Plays through the system's sound player.
    explicit GeneratedAlertsSoundThread(SoundFileForSide soundFile);
    GeneratedAlertsSoundThread(SoundFileForSide soundFile, SoundOutput output);
    ~GeneratedAlertsSoundThread() override;

    // Starts the thread on first use; any thread.
    void Play(int side) override;
    // A sound being played is finished first.
    void Stop() override { AlertNotifierThread::Stop(); }

protected:
    void Execute() override;

private:
    void PlayPending();

    const SoundFileForSide m_soundFile;
    const SoundOutput m_output;
    std::atomic<int> m_pendingSide;
};
