#pragma once
#include "platform/instance/LocalSocket.h"
#include "platform/ui/Wnd.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>
#include <chrono>

// The running instance's end of the hand-off: a listener thread accepts
// second instances on the per-user socket, reads their paths side by side
// (a client that has not sent its whole message within a few seconds is
// dropped) and posts each to the UI thread, where the open handler runs; the second instance gets the
// handler's answer once the file has been opened.
//
// It is a hidden window so the UI loop can deliver to it; the handler never
// runs on the listener thread.
class FileHandOffServer : public Wnd {
public:
    // Opens a handed-over file on the UI thread; true when it was opened.
    // An empty path asks only for the running window to come to the front.
    using OpenHandler = std::function<bool(const std::wstring& path)>;

    // `messageName`: the installation's hand-off message; senders of
    // another name are answered "not opened".
    FileHandOffServer(const std::wstring& messageName, OpenHandler handler);
    ~FileHandOffServer() override;

    // UI thread, once the frame exists, by the process that holds the
    // single-instance lock: that lock proves a socket file found at `path`
    // was left by a dead instance, so it is removed.
    bool StartListening(const std::wstring& path, std::wstring& error);
    // Second instances still waiting are answered "closing".
    void StopListening();
    bool IsListening() const { return m_listener.joinable(); }
    // Any thread, once the program begins to close: every request from now
    // on, and every one still waiting for the UI thread, is answered
    // "closing" at once, so a second start waits for this one to end
    // instead of handing its file to a window that is going.
    void SetClosing() { m_closing.store(true); }

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;

private:
    struct Request {
        LocalSocket client;
        std::wstring path;
    };

    // A client whose message is still coming in.
    struct Pending {
        LocalSocket socket;
        std::string bytes;
        std::chrono::steady_clock::time_point deadline;
    };

    void Listen();
    void Accept(std::vector<Pending>& pending);
    // False once the client is done with: answered, or dropped.
    bool Read(Pending& client);
    void Handle(LocalSocket client, const std::string& bytes);
    bool Answer(std::uintptr_t requestId);

    const std::wstring m_messageName;
    const unsigned m_message;
    OpenHandler m_handler;
    std::wstring m_path;
    LocalSocket m_socket;
    int m_wake[2] = {-1, -1};
    std::thread m_listener;
    std::atomic<bool> m_closing{false};

    std::mutex m_mutex;
    std::map<std::uintptr_t, Request> m_requests; // guarded by m_mutex
    std::uintptr_t m_nextRequest = 1;              // listener thread only
};
