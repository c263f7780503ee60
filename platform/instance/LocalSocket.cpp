#include "platform/instance/LocalSocket.h"

#include "platform/util/TextHelper.h"

#include <cerrno>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::wstring ErrnoText(int code)
{
    return TextHelper::FromUtf8(std::strerror(code));
}

bool MakeAddress(const std::wstring& path, sockaddr_un& address, std::wstring& error)
{
    const std::string bytes = TextHelper::ToUtf8(path);
    address = {};
    address.sun_family = AF_UNIX;
    if (bytes.empty() || bytes.size() >= sizeof(address.sun_path)) {
        error = L"Nieprawidłowa ścieżka gniazda: " + path;
        return false;
    }
    std::memcpy(address.sun_path, bytes.c_str(), bytes.size() + 1);
    return true;
}

int NewSocket(std::wstring& error)
{
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        error = L"Nie można utworzyć gniazda: " + ErrnoText(errno);
    return fd;
}

} // namespace

LocalSocket& LocalSocket::operator=(LocalSocket&& other) noexcept
{
    if (this != &other) {
        Close();
        m_fd = other.Release();
    }
    return *this;
}

bool LocalSocket::Connect(const std::wstring& path, std::wstring& error)
{
    sockaddr_un address;
    if (!MakeAddress(path, address, error))
        return false;
    *this = LocalSocket(NewSocket(error));
    if (!IsOpen())
        return false;
    if (connect(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        error = L"Brak działającej instancji pod " + path + L": " + ErrnoText(errno);
        Close();
        return false;
    }
    return true;
}

bool LocalSocket::Listen(const std::wstring& path, std::wstring& error)
{
    sockaddr_un address;
    if (!MakeAddress(path, address, error))
        return false;
    *this = LocalSocket(NewSocket(error));
    if (!IsOpen())
        return false;
    if (bind(m_fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0 || listen(m_fd, 8) != 0) {
        error = L"Nie można nasłuchiwać na " + path + L": " + ErrnoText(errno);
        Close();
        return false;
    }
    return true;
}

int LocalSocket::Release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

void LocalSocket::Close()
{
    if (m_fd >= 0)
        close(m_fd);
    m_fd = -1;
}

bool LocalSocket::IsPeerSameUser() const
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == geteuid();
}

bool LocalSocket::SendAll(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool LocalSocket::ReceiveAll(std::string& bytes, std::size_t limit, std::chrono::milliseconds timeout) const
{
    bytes.clear();
    char buffer[4096];
    for (;;) {
        if (!WaitReadable(timeout))
            return false;
        const ssize_t received = recv(m_fd, buffer, sizeof(buffer), 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0)
            return false;
        if (received == 0)
            return true;
        if (bytes.size() + static_cast<std::size_t>(received) > limit)
            return false;
        bytes.append(buffer, static_cast<std::size_t>(received));
    }
}

bool LocalSocket::WaitReadable(std::chrono::milliseconds timeout) const
{
    pollfd entry{m_fd, POLLIN, 0};
    for (;;) {
        const int ready = poll(&entry, 1, static_cast<int>(timeout.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        return ready > 0;
    }
}
