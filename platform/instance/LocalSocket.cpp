/*
 * Wraps one AF_UNIX stream socket whose descriptor has a single owner: a move hands it over, and
 * Close sets it back to -1. Connect and Listen build the address with SocketAddress, replace the
 * socket held before, and close the new one when a step fails. SendAll and ReceiveAll carry on
 * after partial transfers and interrupted calls; a received message ends where the peer ends its
 * stream, as no length is sent.
 */
#include "platform/instance/LocalSocket.h"

#include "platform/util/TextHelper.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

std::wstring ErrnoText(int code)
{
    return TextHelper::FromUtf8(std::strerror(code));
}

// An AF_UNIX address of a socket file. A path longer than an address holds
// (a deep runtime folder) is reached through a descriptor of its folder:
// "/proc/self/fd/<n>/<name>" names the same file, in the same folder.
class SocketAddress {
public:
    SocketAddress() = default;
    // A copy would close the same folder descriptor twice.
    SocketAddress(const SocketAddress&) = delete;
    SocketAddress& operator=(const SocketAddress&) = delete;
    // The "/proc/self/fd" name works only while the descriptor is open, so the address object has
    // to live until connect or bind has returned.
    ~SocketAddress()
    {
        if (m_folder >= 0)
            close(m_folder);
    }

    bool Make(const std::wstring& path, std::wstring& error)
    {
        const std::string bytes = TextHelper::ToUtf8(path);
        const std::size_t slash = bytes.rfind('/');
        std::string name = bytes;
        // On Linux sun_path holds 108 bytes with the closing NUL, so 107 bytes still fit directly.
        // A longer path ending in "/app.sock", with its folder open as descriptor 5, becomes
        // "/proc/self/fd/5/app.sock".
        if (bytes.size() >= sizeof(m_address.sun_path) && slash != std::string::npos && slash + 1 < bytes.size()) {
            const std::string folder = slash == 0 ? "/" : bytes.substr(0, slash);
            // O_PATH is enough to name the folder and needs no read permission on it. If the open
            // fails, the name stays too long and is refused below.
            m_folder = open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
            if (m_folder >= 0)
                name = "/proc/self/fd/" + std::to_string(m_folder) + "/" + bytes.substr(slash + 1);
        }
        m_address.sun_family = AF_UNIX;
        if (name.empty() || name.size() >= sizeof(m_address.sun_path)) {
            error = L"Nieprawidłowa ścieżka gniazda: " + path;
            return false;
        }
        std::memcpy(m_address.sun_path, name.c_str(), name.size() + 1);
        return true;
    }
    const sockaddr* Get() const { return reinterpret_cast<const sockaddr*>(&m_address); }
    socklen_t Size() const { return sizeof(m_address); }

private:
    sockaddr_un m_address{};
    int m_folder = -1;
};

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
    // Without this check, assigning an object to itself would close the descriptor it should keep.
    if (this != &other) {
        Close();
        m_fd = other.Release();
    }
    return *this;
}

bool LocalSocket::Connect(const std::wstring& path, std::wstring& error)
{
    SocketAddress address;
    if (!address.Make(path, error))
        return false;
    *this = LocalSocket(NewSocket(error));
    if (!IsOpen())
        return false;
    if (connect(m_fd, address.Get(), address.Size()) != 0) {
        // The text is made before Close, which may change errno.
        error = L"Brak działającej instancji pod " + path + L": " + ErrnoText(errno);
        Close();
        return false;
    }
    return true;
}

bool LocalSocket::Listen(const std::wstring& path, std::wstring& error)
{
    SocketAddress address;
    if (!address.Make(path, error))
        return false;
    *this = LocalSocket(NewSocket(error));
    if (!IsOpen())
        return false;
    // bind creates the socket file and fails when the name is taken, so a leftover file has to be
    // removed before this call.
    if (bind(m_fd, address.Get(), address.Size()) != 0 || listen(m_fd, 8) != 0) {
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
    // The kernel supplies these credentials, not the peer. A failed query counts as a different
    // user.
    return getsockopt(m_fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == geteuid();
}

bool LocalSocket::SendAll(std::string_view bytes) const
{
    while (!bytes.empty()) {
        // With MSG_NOSIGNAL a peer that has gone away gives an error here; otherwise SIGPIPE would
        // by default end the process.
        const ssize_t sent = send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        // send may take only part of the bytes, so the loop goes on with the rest.
        bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

bool LocalSocket::ReceiveAll(std::string& bytes, std::size_t limit, std::chrono::milliseconds timeout) const
{
    bytes.clear();
    char buffer[4096];
    for (;;) {
        // The timeout limits each wait for more bytes, not the whole call.
        if (!WaitReadable(timeout))
            return false;
        const ssize_t received = recv(m_fd, buffer, sizeof(buffer), 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received < 0)
            return false;
        if (received == 0)
            return true;
        // With a limit of 1, one byte followed by the end of the stream succeeds, while a second
        // byte makes the call fail.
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
        // A hang-up also counts as ready, and the recv that follows then reports the end or the
        // error. An interrupted wait starts over with the full timeout.
        return ready > 0;
    }
}
