#include "platform/instance/FileHandOffServer.h"

#include "platform/instance/HandOffMessage.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UniqueMessage.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// A second instance that connects and then says nothing does not hold the
// listener up for long.
constexpr std::chrono::seconds kReadTimeout{5};

} // namespace

FileHandOffServer::FileHandOffServer(const std::wstring& messageName, OpenHandler handler)
    : m_messageName(messageName), m_message(UniqueMessage::Register(L"FileHandOff_" + messageName)),
      m_handler(std::move(handler))
{
}

FileHandOffServer::~FileHandOffServer()
{
    StopListening();
    DestroyWindow();
}

bool FileHandOffServer::StartListening(const std::wstring& path, std::wstring& error)
{
    if (IsListening())
        return true;
    if (GetSafeHwnd() == WndHandle{} && !Create(L"FileHandOff", 0, CRect())) {
        error = L"Nie można utworzyć okna przekazywania plików.";
        return false;
    }
    unlink(TextHelper::ToUtf8(path).c_str());
    if (!m_socket.Listen(path, error))
        return false;
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        error = L"Nie można utworzyć potoku: " + TextHelper::FromUtf8(std::strerror(errno));
        m_socket.Close();
        return false;
    }
    m_path = path;
    m_listener = std::thread([this] { Listen(); });
    return true;
}

void FileHandOffServer::StopListening()
{
    if (!IsListening())
        return;
    const char stop = 0;
    [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
    m_listener.join();
    for (int& fd : m_wake) {
        close(fd);
        fd = -1;
    }
    m_socket.Close();
    unlink(TextHelper::ToUtf8(m_path).c_str());
    // Second instances still waiting learn that nothing was opened.
    std::lock_guard lock(m_mutex);
    m_requests.clear();
}

void FileHandOffServer::Listen()
{
    pollfd entries[2] = {{m_socket.Get(), POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    for (;;) {
        if (poll(entries, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (entries[1].revents != 0)
            return;
        if (entries[0].revents & POLLIN)
            Accept();
    }
}

void FileHandOffServer::Accept()
{
    LocalSocket client(accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
    if (!client.IsOpen() || !client.IsPeerSameUser())
        return;
    std::string bytes;
    if (!client.ReceiveAll(bytes, HandOffMessage::kMaxBytes, kReadTimeout))
        return;
    const std::optional<HandOffMessage> message = HandOffMessage::Decode(bytes);
    // Only this installation's message, and only an absolute path: a relative
    // one would be read against this process's folder. An empty path asks
    // for the window only.
    if (!message || message->name != m_messageName || (!message->path.empty() && message->path.front() != L'/')) {
        client.SendAll(std::string(1, HandOffMessage::kNotOpened));
        return;
    }
    const std::uintptr_t id = m_nextRequest++;
    {
        std::lock_guard lock(m_mutex);
        m_requests.emplace(id, Request{std::move(client), message->path});
    }
    if (!PostMessage(m_message, id, 0)) {
        std::lock_guard lock(m_mutex);
        m_requests.erase(id);
    }
}

LResult FileHandOffServer::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == m_message)
        return Answer(wParam) ? 1 : 0;
    return Wnd::WindowProc(message, wParam, lParam);
}

bool FileHandOffServer::Answer(std::uintptr_t requestId)
{
    Request request;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_requests.find(requestId);
        if (found == m_requests.end())
            return false;
        request = std::move(found->second);
        m_requests.erase(found);
    }
    const bool opened = m_handler && m_handler(request.path);
    request.client.SendAll(std::string(1, opened ? HandOffMessage::kOpened : HandOffMessage::kNotOpened));
    return opened;
}
