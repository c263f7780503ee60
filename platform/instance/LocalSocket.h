#pragma once
#include <chrono>
#include <string>
#include <string_view>

// A connected or listening AF_UNIX stream socket, closed with the object,
// and the checks both ends of the hand-off make. A socket file's path may be
// longer than an AF_UNIX address holds: it is then reached through its folder.
class LocalSocket {
public:
    LocalSocket() = default;
    explicit LocalSocket(int fd) : m_fd(fd) {}
    ~LocalSocket() { Close(); }
    LocalSocket(LocalSocket&& other) noexcept : m_fd(other.Release()) {}
    LocalSocket& operator=(LocalSocket&& other) noexcept;

    // Connects to the socket file; false when nobody listens there (no file,
    // or one left by a dead process).
    bool Connect(const std::wstring& path, std::wstring& error);
    // Binds and listens on `path`, which must not exist.
    bool Listen(const std::wstring& path, std::wstring& error);

    int Get() const { return m_fd; }
    bool IsOpen() const { return m_fd >= 0; }
    int Release();
    void Close();

    // The process at the other end runs as this user.
    bool IsPeerSameUser() const;
    bool SendAll(std::string_view bytes) const;
    // Reads until the peer ends its side, at most `limit` bytes (more fails),
    // giving up after `timeout` without data.
    bool ReceiveAll(std::string& bytes, std::size_t limit, std::chrono::milliseconds timeout) const;
    // Waits up to `timeout` for data or the peer's end.
    bool WaitReadable(std::chrono::milliseconds timeout) const;

private:
    int m_fd = -1;
};
