/*
 * Builds a self-signed P-256 authority in memory and uses it to sign short-lived server
 * certificates. The constructor makes the key and root certificate; issueServerCertificate() makes
 * a fresh key and a certificate naming the root as issuer. Both go through makeCertificate() for
 * the common fields, then add extensions, and sign last because the signature covers everything
 * set before it. Failures show as null pointers, not exceptions.
 */
#include "HttpsTestAuthority.h"

#include <openssl/ec.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <cstdio>

namespace {

// Shared by all authorities in the process, so no two certificates get the same serial number.
int nextSerial = 1;

HttpsTestAuthority::Key makeKey() {
    return HttpsTestAuthority::Key(EVP_EC_gen("P-256"));
}

// The context gives OpenSSL the subject and issuer certificates, from which values such as "hash"
// and "keyid:always" are computed. Returns false when the value cannot be parsed.
bool addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (!extension)
        return false;
    bool added = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so the extension is freed whether or not adding worked.
    X509_EXTENSION_free(extension);
    return added;
}

// The result has no issuer and no signature yet; the caller adds both. The key must not be null,
// and the caller keeps its own reference.
HttpsTestAuthority::Certificate makeCertificate(EVP_PKEY* key, const char* commonName) {
    HttpsTestAuthority::Certificate certificate(X509_new());
    X509* raw = certificate.get();
    // Versions count from zero, so 2 means X.509 v3, which extensions require.
    X509_set_version(raw, 2);
    ASN1_INTEGER_set(X509_get_serialNumber(raw), nextSerial++);
    // Starting an hour in the past tolerates small clock differences; the certificate expires 24
    // hours from now.
    X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
    X509_gmtime_adj(X509_getm_notAfter(raw), 24 * 3600);
    X509_set_pubkey(raw, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return certificate;
}

}  // namespace

HttpsTestAuthority::HttpsTestAuthority() : key_(makeKey()) {
    if (!key_)
        return;
    Certificate certificate = makeCertificate(key_.get(), "Kavosta Test CA");
    X509* raw = certificate.get();
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    // The subject key identifier hashes the public key already set, and server certificates later
    // refer to it through "keyid:always". The first failure skips the rest, leaving certificate_
    // null and isValid() false.
    bool ok = addExtension(raw, raw, NID_basic_constraints, "critical,CA:TRUE") &&
              addExtension(raw, raw, NID_key_usage, "critical,keyCertSign,cRLSign") &&
              addExtension(raw, raw, NID_subject_key_identifier, "hash") &&
              X509_sign(raw, key_.get(), EVP_sha256()) > 0;
    if (ok)
        certificate_ = std::move(certificate);
}

HttpsTestAuthority::Issued HttpsTestAuthority::issueServerCertificate(
    const std::string& alternativeNames) const {
    // On failure the key may be present while the certificate is null, so callers must check both.
    Issued issued{nullptr, makeKey()};
    if (!isValid() || !issued.key)
        return issued;
    Certificate certificate = makeCertificate(issued.key.get(), "Kavosta test server");
    X509* raw = certificate.get();
    X509_set_issuer_name(raw, X509_get_subject_name(certificate_.get()));
    X509* issuer = certificate_.get();
    bool ok = addExtension(raw, issuer, NID_basic_constraints, "critical,CA:FALSE") &&
              addExtension(raw, issuer, NID_key_usage, "critical,digitalSignature") &&
              addExtension(raw, issuer, NID_ext_key_usage, "serverAuth") &&
              addExtension(raw, issuer, NID_subject_alt_name, alternativeNames.c_str()) &&
              addExtension(raw, issuer, NID_authority_key_identifier, "keyid:always") &&
              X509_sign(raw, key_.get(), EVP_sha256()) > 0;
    if (ok)
        issued.certificate = std::move(certificate);
    return issued;
}

bool HttpsTestAuthority::writeCertificatePem(const std::string& path) const {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        return false;
    bool written = PEM_write_X509(file, certificate_.get()) == 1;
    // fclose comes first so that the file is closed even after a failed write; it also reports
    // errors from flushing buffered data.
    return std::fclose(file) == 0 && written;
}
