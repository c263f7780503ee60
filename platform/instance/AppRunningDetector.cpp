/*
 * Takes an exclusive flock without waiting and keeps the open descriptor as the sign of ownership.
 * AcquireWithin repeats Acquire while another instance holds the lock, and stops on success,
 * failure or the end of the time allowed.
 */
#include "platform/instance/AppRunningDetector.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

AppRunningDetector::AppRunningDetector(const std::wstring& folder, const std::wstring& name)
    : m_folder(folder), m_name(name)
{
}

AppRunningDetector::~AppRunningDetector()
{
    if (m_fd >= 0)
        close(m_fd);
}

AppRunningDetector::State AppRunningDetector::Acquire()
{
    // A second open would conflict with this object's own lock and look like another instance.
    if (m_fd >= 0)
        return State::Owned;
    if (m_folder.empty()) {
        m_error = L"Brak katalogu blokady pojedynczego uruchomienia.";
        return State::Failed;
    }
    const std::string path = TextHelper::ToUtf8(OPath::Combine(m_folder, m_name + L".lock"));
    // O_CLOEXEC keeps a started program from inheriting the descriptor and with it the lock;
    // O_NOFOLLOW refuses a symbolic link in place of the file.
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = L"Nie można otworzyć pliku blokady: " + TextHelper::FromUtf8(std::strerror(errno));
        return State::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because close may change errno.
        const int code = errno;
        close(fd);
        if (code == EWOULDBLOCK)
            return State::HeldByOther;
        m_error = L"Nie można założyć blokady: " + TextHelper::FromUtf8(std::strerror(code));
        return State::Failed;
    }
    m_fd = fd;
    return State::Owned;
}

AppRunningDetector::State AppRunningDetector::AcquireWithin(std::chrono::milliseconds bound)
{
    // A lock file has nothing to wait on but the lock itself; a closing
    // instance takes seconds, so a look now and then is enough.
    constexpr std::chrono::milliseconds kLookEvery{50};
    const auto giveUp = std::chrono::steady_clock::now() + bound;
    // The first look comes before any check of the time, so a bound of zero still tries once. With
    // 120 ms the looks fall at about 0, 50, 100 and 120 ms.
    State state = Acquire();
    while (state == State::HeldByOther && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            kLookEvery, giveUp - std::chrono::steady_clock::now()));
        state = Acquire();
    }
    return state;
}

std::wstring AppRunningDetector::GetSocketPath() const
{
    return m_folder.empty() ? std::wstring() : OPath::Combine(m_folder, m_name + L".sock");
}
