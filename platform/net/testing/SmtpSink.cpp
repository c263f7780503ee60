#include "platform/net/testing/SmtpSink.h"

#include "platform/net/testing/ReceivedMail.h"
#include "platform/net/testing/TestTlsContext.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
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
        if (m_sink.m_options.silent) {
            Stall();
            return;
        }
        if (m_sink.m_options.tls == Tls::Implicit && !StartTls())
            return;
        Reply("220 sink ESMTP");
        std::string line;
        while (ReadLine(line)) {
            const std::string verb = Upper(line.substr(0, line.find(' ')));
            const std::string rest = line.size() > verb.size() ? line.substr(verb.size() + 1) : std::string();
            if (verb == "EHLO") {
                Reply("250-sink");
                if (m_sink.m_options.tls == Tls::StartTls && !m_ssl)
                    Reply("250-STARTTLS");
                Reply("250-AUTH " + m_sink.m_options.mechanisms);
                Reply("250 8BITMIME");
            } else if (verb == "STARTTLS" && m_sink.m_options.tls == Tls::StartTls && !m_ssl) {
                Reply("220 2.0.0 Ready to start TLS");
                // What the client sent before the handshake is thrown away.
                m_buffer.clear();
                if (!StartTls())
                    return;
            } else if (verb == "HELO" || verb == "NOOP") {
                Reply("250 OK");
            } else if (verb == "AUTH") {
                Authenticate(rest);
            } else if (verb == "MAIL") {
                if (m_loggedIn && m_sink.m_options.afterLogin == AfterLogin::Stall) {
                    Stall();
                    return;
                }
                m_mail = Mail{Between(rest, '<', '>'), {}, {}};
                Reply("250 OK");
            } else if (verb == "RCPT") {
                m_mail.recipients.push_back(Between(rest, '<', '>'));
                Reply("250 OK");
            } else if (verb == "DATA") {
                if (!ReceiveData())
                    return;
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
    struct SslFree {
        void operator()(SSL* ssl) const { SSL_free(ssl); }
    };

    bool StartTls() {
        m_ssl.reset(SSL_new(m_sink.m_tls->Get()));
        SSL_set_fd(m_ssl.get(), m_socket);
        // Fails when the client refuses the certificate.
        return SSL_accept(m_ssl.get()) == 1;
    }

    // Up to `size` bytes; 0 when the client went away, -1 when nothing came yet.
    ssize_t Receive(char* chunk, std::size_t size) {
        if (!m_ssl || SSL_pending(m_ssl.get()) == 0) {
            pollfd fd{m_socket, POLLIN, 0};
            if (poll(&fd, 1, kPollMilliseconds) <= 0)
                return -1;
        }
        if (!m_ssl)
            return std::max<ssize_t>(recv(m_socket, chunk, size, 0), 0);
        const int got = SSL_read(m_ssl.get(), chunk, static_cast<int>(size));
        if (got > 0)
            return got;
        return SSL_get_error(m_ssl.get(), got) == SSL_ERROR_WANT_READ ? -1 : 0;
    }

    bool ReadLine(std::string& line) {
        for (;;) {
            const std::size_t end = m_buffer.find("\r\n");
            if (end != std::string::npos) {
                line = m_buffer.substr(0, end);
                m_buffer.erase(0, end + 2);
                return true;
            }
            char chunk[4096];
            const ssize_t got = Receive(chunk, sizeof chunk);
            if (m_sink.m_stop || got == 0)
                return false;
            if (got > 0)
                m_buffer.append(chunk, static_cast<std::size_t>(got));
        }
    }

    // Stops answering: reads and drops everything until the client goes away
    // or the sink stops.
    void Stall() {
        m_sink.AddStall();
        char chunk[4096];
        while (!m_sink.m_stop && Receive(chunk, sizeof chunk) != 0) {
        }
    }

    void Reply(const std::string& text) {
        const std::string out = text + "\r\n";
        if (m_ssl) {
            SSL_write(m_ssl.get(), out.data(), static_cast<int>(out.size()));
            return;
        }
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
        m_loggedIn = login.accepted;
        m_sink.AddLogin(login);
        Reply(login.accepted ? "235 2.7.0 Authentication successful" : "535 5.7.8 Authentication failed");
    }

    // False when the session ends here.
    bool ReceiveData() {
        Reply("354 end with <CRLF>.<CRLF>");
        std::string line;
        while (ReadLine(line)) {
            if (line == ".") {
                if (m_loggedIn && m_sink.m_options.afterLogin == AfterLogin::StallAtEnd) {
                    Stall();
                    return false;
                }
                if (m_loggedIn && m_sink.m_options.afterLogin == AfterLogin::RefuseMessage) {
                    Reply("554 5.7.1 Message refused");
                } else {
                    m_sink.AddMail(m_mail);
                    Reply("250 OK queued");
                }
                m_mail = Mail{};
                return true;
            }
            if (!line.empty() && line[0] == '.')
                line.erase(0, 1);
            m_mail.data += line + "\r\n";
        }
        return false;
    }

    SmtpSink& m_sink;
    const int m_socket;
    std::unique_ptr<SSL, SslFree> m_ssl;
    std::string m_buffer;
    Mail m_mail;
    bool m_loggedIn = false;
};

SmtpSink::SmtpSink(std::string user, std::string password, std::string mechanisms)
    : SmtpSink(std::move(user), std::move(password), [&] {
          Options options;
          options.mechanisms = std::move(mechanisms);
          return options;
      }()) {}

SmtpSink::SmtpSink(std::string user, std::string password, Options options)
    : m_user(std::move(user)), m_password(std::move(password)), m_options(std::move(options)),
      m_tls(m_options.tls == Tls::None ? nullptr : std::make_unique<TestTlsContext>(m_options.authorityFile)) {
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

bool SmtpSink::WaitForStalls(std::size_t count) {
    return WaitUntil([&] { return m_stalls >= count; });
}

std::size_t SmtpSink::GetStalls() const {
    std::lock_guard lock(m_mutex);
    return m_stalls;
}

void SmtpSink::AddStall() {
    std::lock_guard lock(m_mutex);
    ++m_stalls;
    m_changed.notify_all();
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
