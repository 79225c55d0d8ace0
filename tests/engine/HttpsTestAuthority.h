#pragma once

#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <string>

// A certificate authority made in memory for one test run, and the server certificates it
// signs, so the TLS tests need no files from outside.
class HttpsTestAuthority {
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

    HttpsTestAuthority();

    // Subject alternative names in OpenSSL's notation, e.g. "IP:127.0.0.1,DNS:localhost".
    Issued issueServerCertificate(const std::string& alternativeNames) const;
    bool writeCertificatePem(const std::string& path) const;
    bool isValid() const { return certificate_ && key_; }

  private:
    Key key_;
    Certificate certificate_;
};
