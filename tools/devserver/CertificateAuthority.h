#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

namespace devserver {

// The server's own certificate authority. Made at the first start and kept in the state
// folder, so a game configured with its certificate file keeps verifying the server across
// restarts; the server certificate itself is signed afresh at every start.
class CertificateAuthority {
  public:
    struct KeyDeleter {
        void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
    };
    struct CertificateDeleter {
        void operator()(X509* certificate) const { X509_free(certificate); }
    };
    using Key = std::unique_ptr<EVP_PKEY, KeyDeleter>;
    using Certificate = std::unique_ptr<X509, CertificateDeleter>;
    struct Issued {
        Certificate certificate;
        Key key;
    };

    // Loads "ca.pem" and "ca-key.pem" from the folder, or makes and writes them when both are
    // missing. Throws when they cannot be read, do not match, or cannot be written.
    static CertificateAuthority openOrCreate(const std::string& folder);
    // A fresh authority kept in memory alone (the TLS tests make one a run); no path.
    static CertificateAuthority createInMemory();

    // Subject alternative names in OpenSSL's notation, e.g. "IP:127.0.0.1,DNS:localhost".
    Issued issueServerCertificate(const std::string& alternativeNames) const;
    // A certificate for 127.0.0.1 and localhost.
    Issued issueLoopbackCertificate() const;
    // Writes the authority's certificate as PEM; throws when it cannot.
    void writeCertificatePem(const std::string& path) const;
    const std::string& getCertificatePath() const { return certificatePath_; }

  private:
    CertificateAuthority() = default;

    Key key_;
    Certificate certificate_;
    std::string certificatePath_;
};

}  // namespace devserver
