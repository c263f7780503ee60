#pragma once
#include <openssl/ssl.h>

#include <memory>
#include <string>

// The TLS side of the local test servers: a throwaway key and self-signed
// certificate for "localhost" and 127.0.0.1, written as the authority
// clients must trust to `authorityFile`, and a server context using them.
class TestTlsContext {
public:
    // Throws std::runtime_error when the key, the certificate or the file
    // cannot be made.
    explicit TestTlsContext(const std::string& authorityFile);
    ~TestTlsContext();
    TestTlsContext(const TestTlsContext&) = delete;
    TestTlsContext& operator=(const TestTlsContext&) = delete;

    SSL_CTX* Get() const { return m_context.get(); }

private:
    struct ContextFree {
        void operator()(SSL_CTX* context) const { SSL_CTX_free(context); }
    };
    std::unique_ptr<SSL_CTX, ContextFree> m_context;
};
