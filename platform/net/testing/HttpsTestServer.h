#pragma once
#include "platform/net/testing/LoopbackListener.h"

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class TestTlsContext;

// A small HTTPS server for tests on 127.0.0.1 and an ephemeral port, with the
// certificate of a TestTlsContext written to the given authority file. It
// answers one GET per connection, one connection at a time, from the replies
// set per path; other paths get 404.
class HttpsTestServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        // Extra header lines, without line ends ("Location: https://...").
        std::vector<std::string> headers;
        // Sends nothing until the client goes away or the server stops.
        bool hang = false;
        // Without a Content-Length the body ends when the connection closes.
        bool sendLength = true;
    };

    explicit HttpsTestServer(const std::string& authorityFile);
    ~HttpsTestServer();
    HttpsTestServer(const HttpsTestServer&) = delete;
    HttpsTestServer& operator=(const HttpsTestServer&) = delete;

    int GetPort() const { return m_listener.GetPort(); }
    // "https://127.0.0.1:<port><path>"
    std::wstring Url(const std::string& path) const;
    void SetReply(const std::string& path, Reply reply);
    // The request targets received, in order.
    std::vector<std::string> GetRequests() const;

private:

    void ServeLoop();
    void Serve(int client);
    Reply ReplyFor(const std::string& target);

    LoopbackListener m_listener;
    std::unique_ptr<TestTlsContext> m_tls;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::map<std::string, Reply> m_replies;
    std::vector<std::string> m_requests;
    std::thread m_thread;
};
