#include "platform/instance/AppRunningDetector.h"

#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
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
    if (m_fd >= 0)
        return State::Owned;
    if (m_folder.empty()) {
        m_error = L"Brak katalogu blokady pojedynczego uruchomienia.";
        return State::Failed;
    }
    const std::string path = TextHelper::ToUtf8(OPath::Combine(m_folder, m_name + L".lock"));
    const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        m_error = L"Nie można otworzyć pliku blokady: " + TextHelper::FromUtf8(std::strerror(errno));
        return State::Failed;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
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

std::wstring AppRunningDetector::GetSocketPath() const
{
    return m_folder.empty() ? std::wstring() : OPath::Combine(m_folder, m_name + L".sock");
}
