/*
 * Hands the side of a fired alert from the calling thread to a worker that plays its sound. The
 * two share one atomic side and the wake signal, so a newer request replaces one not yet taken.
 */
#include "alerts/GeneratedAlertsSoundThread.h"

#include "platform/core/AlertCommon.h"
#include "platform/media/SoundPlayer.h"

#include <memory>

namespace {

GeneratedAlertsSoundThread::SoundOutput SystemSoundOutput() {
    // Shared, so copies of the returned function use the same player.
    auto player = std::make_shared<SoundPlayer>();
    return [player](const std::wstring& path) { player->PlayFile(path); };
}

}   // namespace

GeneratedAlertsSoundThread::GeneratedAlertsSoundThread(SoundFileForSide soundFile)
    : GeneratedAlertsSoundThread(std::move(soundFile), SystemSoundOutput()) {}

GeneratedAlertsSoundThread::GeneratedAlertsSoundThread(SoundFileForSide soundFile, SoundOutput output)
    : AlertNotifierThread(L"GeneratedAlertsSoundThread"), m_soundFile(std::move(soundFile)),
      m_output(std::move(output)), m_pendingSide(AlertCommon::edatNone) {}

GeneratedAlertsSoundThread::~GeneratedAlertsSoundThread() {
    // The thread must end before the members that Execute uses are destroyed.
    Stop();
}

void GeneratedAlertsSoundThread::Play(int side) {
    EnsureStarted();
    // Stored before the wake, so the woken thread finds it.
    m_pendingSide = side;
    Wake();
}

void GeneratedAlertsSoundThread::Execute() {
    for (;;) {
        PlayPending();
        if (!WaitForWake())
            return;
        // Reset before the next look at the side; the other way round, a wake arriving between the
        // two would be lost.
        ResetWake();
    }
}

// The side is taken and cleared in one step, so a side stored while the
// thread starts or plays is never overwritten unplayed.
void GeneratedAlertsSoundThread::PlayPending() {
    const int side = m_pendingSide.exchange(AlertCommon::edatNone);
    if (side != AlertCommon::edatSell && side != AlertCommon::edatBuy)
        return;
    const std::wstring path = m_soundFile(side);
    if (!path.empty())
        m_output(path);
}
