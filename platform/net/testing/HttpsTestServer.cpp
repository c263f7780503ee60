/*
 * Runs an HTTPS server on a thread of its own, which accepts a client, serves it and closes the
 * socket before taking the next. Tests set replies and read the recorded targets from their own
 * thread, so both containers are guarded by m_mutex. The atomic m_stop ends the accept loop and a
 * hanging reply.
 */
#include "platform/net/testing/HttpsTestServer.h"

#include "platform/net/testing/TestTlsContext.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using SslPtr = std::unique_ptr<SSL, decltype(&SSL_free)>;

const char* StatusText(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    default: return "Status";
    }
}

// Waits until the client closes its side or the server stops.
void WaitForClose(int socket, const std::atomic<bool>& stop)
{
    while (!stop) {
        pollfd fd{socket, POLLIN, 0};
        // The wait is cut into short polls so that the stop flag is looked at again even when the
        // client stays silent.
        if (poll(&fd, 1, LoopbackListener::kPollMilliseconds) <= 0)
            continue;
        char byte;
        if (recv(socket, &byte, 1, MSG_PEEK) <= 0)
            return;
        // Bytes after the request (a TLS alert, say): drop them.
        if (recv(socket, &byte, 1, 0) <= 0)
            return;
    }
}

} // namespace

HttpsTestServer::HttpsTestServer(const std::string& authorityFile)
    : m_tls(std::make_unique<TestTlsContext>(authorityFile))
{
    // Started in the constructor's body, when the listener, the TLS context and the containers
    // that the thread uses already exist.
    m_thread = std::thread([this] { ServeLoop(); });
}

HttpsTestServer::~HttpsTestServer()
{
    // Has to come before the join, which would otherwise wait for a loop that has no reason to
    // end.
    m_stop = true;
    m_thread.join();
}

std::wstring HttpsTestServer::Url(const std::string& path) const
{
    const std::string url = "https://127.0.0.1:" + std::to_string(GetPort()) + path;
    // Widens byte by byte, which is right for ASCII only, so a path must be given in ASCII.
    return std::wstring(url.begin(), url.end());
}

void HttpsTestServer::SetReply(const std::string& path, Reply reply)
{
    std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
}

std::vector<std::string> HttpsTestServer::GetRequests() const
{
    std::lock_guard lock(m_mutex);
    return m_requests;
}

HttpsTestServer::Reply HttpsTestServer::ReplyFor(const std::string& target)
{
    std::lock_guard lock(m_mutex);
    // Recorded before the reply is sent, so a test that has its answer also finds the target in
    // GetRequests. Unknown targets are recorded too.
    m_requests.push_back(target);
    const auto found = m_replies.find(target);
    return found != m_replies.end() ? found->second : Reply{404, "not found", {}, false, true};
}

void HttpsTestServer::ServeLoop()
{
    for (int client = m_listener.Accept(m_stop); client >= 0; client = m_listener.Accept(m_stop)) {
        Serve(client);
        // SSL_set_fd leaves the socket to its caller, so it is closed here, after Serve has freed
        // the TLS session.
        close(client);
    }
}

void HttpsTestServer::Serve(int client)
{
    SslPtr ssl(SSL_new(m_tls->Get()), SSL_free);
    SSL_set_fd(ssl.get(), client);
    if (SSL_accept(ssl.get()) != 1)
        return;   // e.g. the client refused the certificate
    std::string request;
    char chunk[4096];
    // A request may arrive in several pieces; the blank line ends its headers, and a GET has no
    // body to read.
    while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = SSL_read(ssl.get(), chunk, sizeof chunk);
        if (got <= 0)
            return;
        request.append(chunk, static_cast<std::size_t>(got));
    }
    // "GET <target> HTTP/1.1"
    const std::size_t begin = request.find(' ') + 1;
    // In "GET /a?b=1 HTTP/1.1" the target starts at 4 and ends before the space at 10, giving
    // "/a?b=1". The query is thus part of the key that SetReply must use.
    const std::string target = request.substr(begin, request.find(' ', begin) - begin);
    const Reply reply = ReplyFor(target);
    if (reply.hang) {
        WaitForClose(client, m_stop);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + StatusText(reply.status) + "\r\n";
    if (reply.sendLength)
        out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
    out += "Connection: close\r\n";
    for (const std::string& header : reply.headers)
        out += header + "\r\n";
    out += "\r\n" + reply.body;
    SSL_write(ssl.get(), out.data(), static_cast<int>(out.size()));
    // Sends the TLS closing alert, which marks a proper end of the body for a reply without
    // Content-Length.
    SSL_shutdown(ssl.get());
}
