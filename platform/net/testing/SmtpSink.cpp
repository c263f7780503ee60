#include "platform/net/testing/SmtpSink.h"

#include "platform/net/testing/ReceivedMail.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>

namespace {

constexpr int kPollMilliseconds = LoopbackListener::kPollMilliseconds;
constexpr auto kGuardTime = std::chrono::seconds(30);

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Between(const std::string& text, char open, char close) {
    const std::size_t begin = text.find(open);
    const std::size_t end = text.find(close, begin == std::string::npos ? 0 : begin);
    if (begin == std::string::npos || end == std::string::npos)
        return {};
    return text.substr(begin + 1, end - begin - 1);
}

}   // namespace

class SmtpSink::Session {
public:
    Session(SmtpSink& sink, int socket) : m_sink(sink), m_socket(socket) {}

    void Run() {
        Reply("220 sink ESMTP");
        std::string line;
        while (ReadLine(line)) {
            const std::string verb = Upper(line.substr(0, line.find(' ')));
            const std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
            if (verb == "EHLO") {
                Reply("250-sink");
                Reply("250-AUTH " + m_sink.m_mechanisms);
                Reply("250 8BITMIME");
            } else if (verb == "HELO" || verb == "NOOP") {
                Reply("250 OK");
            } else if (verb == "AUTH") {
                Authenticate(rest);
            } else if (verb == "MAIL") {
                m_mail = Mail{Between(rest, '<', '>'), {}, {}};
                Reply("250 OK");
            } else if (verb == "RCPT") {
                m_mail.recipients.push_back(Between(rest, '<', '>'));
                Reply("250 OK");
            } else if (verb == "DATA") {
                ReceiveData();
            } else if (verb == "RSET") {
                m_mail = Mail{};
                Reply("250 OK");
            } else if (verb == "QUIT") {
                Reply("221 bye");
                return;
            } else {
                Reply("502 unknown command");
            }
        }
    }

private:
    bool ReadLine(std::string& line) {
        for (;;) {
            const std::size_t end = m_buffer.find("\r\n");
            if (end != std::string::npos) {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 2);
                return true;
            }
            pollfd fd{m_socket, POLLIN, 0};
            const int ready = poll(&fd, 1, kPollMilliseconds);
            if (m_sink.m_stop)
                return false;
            if (ready <= 0)
                continue;
            char chunk[4096];
            const ssize_t got = recv(m_socket, chunk, sizeof chunk, 0);
            if (got <= 0)
                return false;
            m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    void Reply(const std::string& text) {
        const std::string out = text + "\r\n";
        std::size_t sent = 0;
        while (sent < out.size()) {
            const ssize_t written = send(m_socket, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
            if (written <= 0)
                return;
            sent += static_cast<std::size_t>(written);
        }
    }

    // The reply to a 334 challenge, or the initial response when given.
    bool Challenge(const std::string& initial, const std::string& prompt, std::string& answer) {
        if (!initial.empty()) {
            answer = ReceivedMail::Base64Decode(initial);
            return true;
        }
        Reply("334 " + prompt);
        std::string line;
        if (!ReadLine(line))
            return false;
        answer = ReceivedMail::Base64Decode(line);
        return true;
    }

    void Authenticate(const std::string& arguments) {
        const std::size_t space = arguments.find(' ');
        const std::string mechanism = Upper(arguments.substr(0, space));
        const std::string initial = space == std::string::npos ? std::string() : arguments.substr(space + 1);
        Login login;
        if (mechanism == "PLAIN") {
            std::string answer;
            if (!Challenge(initial, "", answer))
                return;
            // authorisation id \0 user \0 password
            const std::size_t first = answer.find('\0');
            const std::size_t second = answer.find('\0', first + 1);
            if (first != std::string::npos && second != std::string::npos) {
                login.user = answer.substr(first + 1, second - first - 1);
                login.password = answer.substr(second + 1);
            }
        } else if (mechanism == "LOGIN") {
            if (!Challenge(initial, "VXNlcm5hbWU6", login.user) || !Challenge("", "UGFzc3dvcmQ6", login.password))
                return;
        } else {
            Reply("504 unsupported mechanism");
            return;
        }
        login.accepted = login.user == m_sink.m_user && login.password == m_sink.m_password;
        m_sink.AddLogin(login);
        Reply(login.accepted ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication failed");
    }

    void ReceiveData() {
        Reply("354 end with <CRLF>.<CRLF>");
        std::string line;
        while (ReadLine(line)) {
            if (line == ".") {
                m_sink.AddMail(m_mail);
                m_mail = Mail{};
                Reply("250 OK queued");
                return;
            }
            if (!line.empty() && line[0] == '.')
                line.erase(0, 1);
            m_mail.data += line + "\r\n";
        }
    }

    SmtpSink& m_sink;
    const int m_socket;
    std::string m_buffer;
    Mail m_mail;
};

SmtpSink::SmtpSink(std::string user, std::string password, std::string mechanisms)
    : m_user(std::move(user)), m_password(std::move(password)), m_mechanisms(std::move(mechanisms)) {
    m_thread = std::thread([this] { AcceptLoop(); });
}

SmtpSink::~SmtpSink() {
    m_stop = true;
    m_thread.join();
}

void SmtpSink::AcceptLoop() {
    for (int client = m_listener.Accept(m_stop); client >= 0; client = m_listener.Accept(m_stop)) {
        Session(*this, client).Run();
        close(client);
        std::lock_guard lock(m_mutex);
        ++m_sessions;
        m_changed.notify_all();
    }
}

template <typename Done>
bool SmtpSink::WaitUntil(Done done) {
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, kGuardTime, done);
}

bool SmtpSink::WaitForMails(std::size_t count) {
    return WaitUntil([&] { return m_mails.size() >= count; });
}

bool SmtpSink::WaitForSessions(std::size_t count) {
    return WaitUntil([&] { return m_sessions >= count; });
}

void SmtpSink::AddMail(Mail mail) {
    std::lock_guard lock(m_mutex);
    m_mails.push_back(std::move(mail));
    m_changed.notify_all();
}

void SmtpSink::AddLogin(Login login) {
    std::lock_guard lock(m_mutex);
    m_logins.push_back(std::move(login));
}

std::vector<SmtpSink::Mail> SmtpSink::GetMails() const {
    std::lock_guard lock(m_mutex);
    return m_mails;
}

std::vector<SmtpSink::Login> SmtpSink::GetLogins() const {
    std::lock_guard lock(m_mutex);
    return m_logins;
}

int SmtpSink::GetClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);   // bound but never listening: connections are refused
    return ntohs(address.sin_port);
}
