#include "platform/media/SoundPlayer.h"

#include "platform/media/SoundLibrary.h"
#include "platform/threading/Log.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <canberra.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>

namespace {

constexpr uint32_t kSoundId = 1;
// Alert sounds last a second or two; a sound still playing after this is
// cut, so that a stuck sound system cannot hold the caller for ever.
constexpr auto kLongestSound = std::chrono::minutes(2);

struct Completion {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    int result = CA_SUCCESS;
};

void OnFinished(ca_context*, uint32_t, int result, void* user) {
    auto* completion = static_cast<Completion*>(user);
    std::lock_guard lock(completion->mutex);
    completion->done = true;
    completion->result = result;
    completion->finished.notify_all();
}

void LogFailure(const std::wstring& path, const std::wstring& reason) {
    Log::WriteWarning(L"Nie można odtworzyć dźwięku \"" + path + L"\": " + reason, L"SoundPlayer",
                      L"SoundPlayer::PlayFile", __LINE__);
}

}   // namespace

SoundPlayer::SoundPlayer() {
    // ALSA opened by someone else already complains from now on; otherwise
    // it is routed when the first sound opens it.
    SoundLibrary::RouteAlsaErrorsToLog(false);
}

std::wstring SoundPlayer::FailureReason(int result, const std::wstring& path) {
    std::error_code error;
    const bool exists = std::filesystem::is_regular_file(OPath::ToFsPath(path), error);
    if (!exists)
        return L"plik nie istnieje";
    // The sound drivers answer "not found" for a device they cannot find too.
    if (result == CA_ERROR_NOTFOUND || result == CA_ERROR_NODRIVER || result == CA_ERROR_NOTAVAILABLE)
        return L"brak urządzenia dźwiękowego, które mogłoby go odtworzyć (" +
               TextHelper::FromUtf8(SoundLibrary::ErrorText(result)) + L")";
    return TextHelper::FromUtf8(SoundLibrary::ErrorText(result));
}

SoundPlayer::~SoundPlayer() {
    Close();
}

bool SoundPlayer::Open(std::string& error) {
    if (m_context != nullptr)
        return true;
    m_canberra = SoundLibrary::Load(error);
    if (m_canberra == nullptr)
        return false;
    int result = m_canberra->contextCreate(&m_context);
    if (result == CA_SUCCESS)
        result = m_canberra->contextChangeProps(m_context, CA_PROP_APPLICATION_NAME, "Valmoro 4", nullptr);
    if (result == CA_SUCCESS)
        result = m_canberra->contextOpen(m_context);
    if (result == CA_SUCCESS)
        return true;
    error = m_canberra->strerror(result);
    Close();
    return false;
}

void SoundPlayer::Close() {
    if (m_context != nullptr)
        m_canberra->contextDestroy(m_context);
    m_context = nullptr;
}

bool SoundPlayer::PlayFile(const std::wstring& path) {
    std::lock_guard playing(m_mutex);
    std::string error;
    if (!Open(error)) {
        LogFailure(path, L"brak urządzenia dźwiękowego (" + TextHelper::FromUtf8(error) + L")");
        return false;
    }
    ca_proplist* properties = nullptr;
    m_canberra->proplistCreate(&properties);
    m_canberra->proplistSets(properties, CA_PROP_MEDIA_FILENAME, TextHelper::ToUtf8(path).c_str());
    m_canberra->proplistSets(properties, CA_PROP_CANBERRA_CACHE_CONTROL, "never");

    Completion completion;
    int result = m_canberra->contextPlayFull(m_context, kSoundId, properties, OnFinished, &completion);
    m_canberra->proplistDestroy(properties);
    if (result == CA_SUCCESS) {
        std::unique_lock lock(completion.mutex);
        if (!completion.finished.wait_for(lock, kLongestSound, [&] { return completion.done; })) {
            lock.unlock();
            m_canberra->contextCancel(m_context, kSoundId);
            lock.lock();
            // The callback comes once more, with CA_ERROR_CANCELED.
            completion.finished.wait(lock, [&] { return completion.done; });
        }
        result = completion.result;
    }
    if (result == CA_SUCCESS)
        return true;
    LogFailure(path, FailureReason(result, path));
    if (result != CA_ERROR_NOTFOUND && result != CA_ERROR_NOTSUPPORTED)
        Close();   // the device may be gone: open again next time
    return false;
}
