/*
 * Carries file paths from other processes to the UI thread and the answers back. The listener
 * thread polls the socket, a wake pipe and the connected clients, gathers a message until its
 * sender ends the stream, and stores client and path in m_requests under a number. That number is
 * posted to the window, where WindowProc calls Answer to take the request out, run the handler and
 * send one byte. m_mutex guards the map between the two threads, while the atomic m_closing lets
 * both answer "closing" without running the handler.
 */
#include "platform/instance/FileHandOffServer.h"

#include "platform/instance/HandOffMessage.h"
#include "platform/util/TextHelper.h"
#include "platform/util/UniqueMessage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The whole message must arrive within this of the connection: a second
// instance sends it at once, so a client that trickles or says nothing is
// dropped and holds nothing up.
constexpr std::chrono::milliseconds kMessageDeadline{3000};
// Connections read at the same time; beyond it the oldest goes.
constexpr std::size_t kMaxPending = 32;

} // namespace

FileHandOffServer::FileHandOffServer(const std::wstring& messageName, OpenHandler handler)
    : m_messageName(messageName), m_message(UniqueMessage::Register(L"FileHandOff_" + messageName)),
      m_handler(std::move(handler))
{
}

FileHandOffServer::~FileHandOffServer()
{
    // The listener must have ended before the window goes, because it posts to that window.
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
    // bind refuses a name that already exists, even when nobody listens there.
    unlink(TextHelper::ToUtf8(path).c_str());
    if (!m_socket.Listen(path, error))
        return false;
    if (pipe2(m_wake, O_CLOEXEC) != 0) {
        error = L"Nie można utworzyć potoku: " + TextHelper::FromUtf8(std::strerror(errno));
        m_socket.Close();
        return false;
    }
    m_path = path;
    // Started last: the thread uses the socket and the pipe from its first round, and a joinable
    // thread is what IsListening reports.
    m_listener = std::thread([this] { Listen(); });
    return true;
}

void FileHandOffServer::StopListening()
{
    if (!IsListening())
        return;
    const char stop = 0;
    // Wakes a poll that may be waiting without a limit. The value of the byte does not matter, as
    // Listen returns on any event of the pipe.
    [[maybe_unused]] const ssize_t written = write(m_wake[1], &stop, 1);
    // The descriptors may be closed only after this, since the listener polls them until it
    // returns. No request can be added afterwards either, so the loop below reaches every waiting
    // client.
    m_listener.join();
    for (int& fd : m_wake) {
        close(fd);
        fd = -1;
    }
    m_socket.Close();
    unlink(TextHelper::ToUtf8(m_path).c_str());
    std::lock_guard lock(m_mutex);
    for (auto& [id, request] : m_requests)
        request.client.SendAll(std::string(1, HandOffMessage::kClosing));
    // A number already posted but not yet delivered finds no entry later, and Answer then does
    // nothing.
    m_requests.clear();
}

void FileHandOffServer::Listen()
{
    // Every client is read as its bytes come, side by side, each against its
    // own deadline.
    std::vector<Pending> pending;
    std::vector<pollfd> entries;
    for (;;) {
        // Rebuilt every round because clients come and go: entry 0 is the listening socket, entry
        // 1 the pipe, and entry i + 2 belongs to pending[i].
        entries.assign({{m_socket.Get(), POLLIN, 0}, {m_wake[0], POLLIN, 0}});
        for (const Pending& client : pending)
            entries.push_back({client.socket.Get(), POLLIN, 0});
        int timeout = -1;
        if (!pending.empty()) {
            const auto first = std::min_element(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
                return a.deadline < b.deadline;
            });
            // Rounded up, so 0.4 ms left waits 1 ms instead of looping with a timeout of 0. A
            // deadline already past gives 0, and poll returns at once.
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(first->deadline - Clock::now());
            timeout = static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
        }
        if (poll(entries.data(), entries.size(), timeout) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        if (entries[1].revents != 0)
            return;
        // Read before the new ones are added: the entries follow `pending`.
        for (std::size_t i = pending.size(); i-- > 0;)
            if (entries[i + 2].revents != 0 && !Read(pending[i]))
                pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(i));
        // Checked after reading, so a client whose message has just ended is served even if its
        // time ran out in this round.
        const auto now = Clock::now();
        std::erase_if(pending, [now](const Pending& client) { return client.deadline <= now; });
        if (entries[0].revents & POLLIN)
            Accept(pending);
    }
}

void FileHandOffServer::Accept(std::vector<Pending>& pending)
{
    // Non-blocking, so Read can take what is there and return instead of holding up the other
    // clients.
    LocalSocket client(accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK));
    if (!client.IsOpen() || !client.IsPeerSameUser())
        return;
    // Every client gets the same allowance, so the earliest deadline marks the oldest connection.
    if (pending.size() >= kMaxPending)
        pending.erase(std::min_element(pending.begin(), pending.end(), [](const Pending& a, const Pending& b) {
            return a.deadline < b.deadline;
        }));
    pending.push_back({std::move(client), {}, Clock::now() + kMessageDeadline});
}

bool FileHandOffServer::Read(Pending& client)
{
    char buffer[4096];
    for (;;) {
        const ssize_t received = recv(client.socket.Get(), buffer, sizeof(buffer), 0);
        if (received < 0 && errno == EINTR)
            continue;
        // No bytes for now keeps the client pending; any other error drops it.
        if (received < 0)
            return errno == EAGAIN || errno == EWOULDBLOCK;
        // The sender shuts down its writing side after the message, so the end of the stream marks
        // it complete.
        if (received == 0) {
            Handle(std::move(client.socket), client.bytes);
            return false;
        }
        // Checked before appending: 65,000 bytes held and 1,000 more would pass the limit of
        // 65,536, and the client is dropped without an answer.
        if (client.bytes.size() + static_cast<std::size_t>(received) > HandOffMessage::kMaxBytes)
            return false;
        client.bytes.append(buffer, static_cast<std::size_t>(received));
    }
}

void FileHandOffServer::Handle(LocalSocket client, const std::string& bytes)
{
    const std::optional<HandOffMessage> message = HandOffMessage::Decode(bytes);
    // Only this installation's message, and only an absolute path: a relative
    // one would be read against this process's folder. An empty path asks
    // for the window only.
    if (!message || message->name != m_messageName || (!message->path.empty() && message->path.front() != L'/')) {
        client.SendAll(std::string(1, HandOffMessage::kNotOpened));
        return;
    }
    // The UI thread may be busy closing for a while: not made to wait for it.
    if (m_closing.load()) {
        client.SendAll(std::string(1, HandOffMessage::kClosing));
        return;
    }
    const std::uintptr_t id = m_nextRequest++;
    {
        // Stored before posting, since the UI thread may look the number up at once.
        std::lock_guard lock(m_mutex);
        m_requests.emplace(id, Request{std::move(client), message->path});
    }
    // Without a delivered message nobody would take the request out, and it would stay in the map
    // until StopListening.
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
    // The request is moved out under the lock and handled without it, so the listener can store
    // others while a file opens.
    Request request;
    {
        std::lock_guard lock(m_mutex);
        const auto found = m_requests.find(requestId);
        if (found == m_requests.end())
            return false;
        request = std::move(found->second);
        m_requests.erase(found);
    }
    // The handler may find the program closing and say so.
    const bool opened = !m_closing.load() && m_handler && m_handler(request.path);
    // A file that did open is reported as opened even if closing began meanwhile; otherwise
    // m_closing, read again after the handler, decides between "closing" and "not opened".
    const char answer = opened ? HandOffMessage::kOpened
                        : m_closing.load() ? HandOffMessage::kClosing
                                           : HandOffMessage::kNotOpened;
    request.client.SendAll(std::string(1, answer));
    return opened;
}
