#include "platform/net/testing/TestTlsContext.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <stdexcept>

namespace {

template <typename T, void (*Free)(T*)>
struct Freer {
    void operator()(T* object) const { Free(object); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY, EVP_PKEY_free>>;
using CertPtr = std::unique_ptr<X509, Freer<X509, X509_free>>;

void AddExtension(X509* cert, int nid, const char* value)
{
    X509V3_CTX context;
    X509V3_set_ctx(&context, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        throw std::runtime_error("TestTlsContext: bad certificate extension");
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
        throw std::runtime_error("TestTlsContext: cannot sign the certificate");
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
        throw std::runtime_error("TestTlsContext: cannot write " + path);
}

} // namespace

TestTlsContext::TestTlsContext(const std::string& authorityFile)
{
    KeyPtr key(EVP_EC_gen("P-256"));
    if (!key)
        throw std::runtime_error("TestTlsContext: cannot make a key");
    CertPtr cert = MakeSelfSignedCertificate(key.get());
    WriteCertificate(cert.get(), authorityFile);
    m_context.reset(SSL_CTX_new(TLS_server_method()));
    if (!m_context || SSL_CTX_use_certificate(m_context.get(), cert.get()) != 1 ||
        SSL_CTX_use_PrivateKey(m_context.get(), key.get()) != 1)
        throw std::runtime_error("TestTlsContext: cannot set up TLS");
}

TestTlsContext::~TestTlsContext() = default;
