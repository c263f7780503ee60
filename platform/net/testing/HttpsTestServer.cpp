#include "platform/net/testing/HttpsTestServer.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

namespace {

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* object) const { Free(object); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Freer<X509, X509_free>>;
using ContextPtr = std::unique_ptr<SSL_CTX, Freer<SSL_CTX, SSL_CTX_free>>;
using SslPtr = std::unique_ptr<SSL, Freer<SSL, SSL_free>>;

void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error("HttpsTestServer: bad certificate extension");
    X509_add_ext(cert, extension, -1);
    X509_EXTENSION_free(extension);
}

CertPtr MakeSelfSignedCertificate(EVP_PKEY* key)
{
    CertPtr cert(X509_new());
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 24 * 3600);
    X509_set_pubkey(cert.get(), key);
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1,
                               -1, 0);
    X509_set_issuer_name(cert.get(), name);
    AddExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE");
    AddExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1");
    if (X509_sign(cert.get(), key, EVP_sha256()) == 0)
        throw std::runtime_error("HttpsTestServer: cannot sign the certificate");
    return cert;
}

void WriteCertificate(X509* cert, const std::string& path)
{
    std::unique_ptr<BIO, Freer<BIO, BIO_free_all>> bio(BIO_new(BIO_s_mem()));
    PEM_write_bio_X509(bio.get(), cert);
    char* data = nullptr;
    const long length = BIO_get_mem_data(bio.get(), &data);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data, length);
    if (!file)
        throw std::runtime_error("HttpsTestServer: cannot write " + path);
}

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

struct HttpsTestServer::Tls {
    ContextPtr context;
};

HttpsTestServer::HttpsTestServer(const std::string& authorityFile) : m_tls(std::make_unique<Tls>())
{
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key)
        throw std::runtime_error("HttpsTestServer: cannot make a key");
    CertPtr cert = MakeSelfSignedCertificate(key.get());
    WriteCertificate(cert.get(), authorityFile);
    m_tls->context.reset(SSL_CTX_new(TLS_server_method()));
    if (!m_tls->context || SSL_CTX_use_certificate(m_tls->context.get(), cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(m_tls->context.get(), key.get()) != 1)
        throw std::runtime_error("HttpsTestServer: cannot set up TLS");
    m_thread = std::thread([this] { ServeLoop(); });
}

HttpsTestServer::~HttpsTestServer()
{
    m_stop = true;
    m_thread.join();
}

std::wstring HttpsTestServer::Url(const std::string& path) const
{
    const std::string url = "https://127.0.0.1:" + std::to_string(GetPort()) + path;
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
    m_requests.push_back(target);
    const auto found = m_replies.find(target);
    return found != m_replies.end() ? found->second : Reply{404, "not found", {}, false, true};
}

void HttpsTestServer::ServeLoop()
{
    for (int client = m_listener.Accept(m_stop); client >= 0; client = m_listener.Accept(m_stop)) {
        Serve(client);
        close(client);
    }
}

void HttpsTestServer::Serve(int client)
{
    SslPtr ssl(SSL_new(m_tls->context.get()));
    SSL_set_fd(ssl.get(), client);
    if (SSL_accept(ssl.get()) != 1)
        return;   // e.g. the client refused the certificate
    std::string request;
    char chunk[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
        const int got = SSL_read(ssl.get(), chunk, sizeof chunk);
        if (got <= 0)
            return;
        request.append(chunk, static_cast<std::size_t>(got));
    }
    // "GET <target> HTTP/1.1"
    const std::size_t begin = request.find(' ') + 1;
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
    SSL_shutdown(ssl.get());
}
