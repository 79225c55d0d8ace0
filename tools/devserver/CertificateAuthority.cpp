/*
 * Makes or loads a certificate authority with OpenSSL and signs server certificates with its key.
 * `openOrCreate` reads the stored pair or saves one from `createInMemory`, and the issuing methods
 * then use that key and certificate. Authority and server certificates are built in the same
 * order: `makeCertificate` sets serial, dates, key and subject, then come the issuer name and the
 * extensions, and the signature last, because it covers all of these and a later change would
 * invalidate it.
 */
#include "CertificateAuthority.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace devserver {

namespace {

namespace fs = std::filesystem;

// In seconds, the unit `X509_gmtime_adj` takes.
constexpr long kDay = 24 * 3600;

CertificateAuthority::Key makeKey() {
    CertificateAuthority::Key key(EVP_EC_gen("P-256"));
    if (!key)
        throw std::runtime_error("cannot make a P-256 key");
    return key;
}

// `value` uses OpenSSL's configuration notation, where a leading "critical," marks the extension
// as one a verifier must not ignore. For a self-signed certificate, pass it as its own issuer.
void addExtension(X509* certificate, X509* issuer, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The context lets values such as "hash" and "keyid:always" be worked out from the subject's
    // and issuer's keys, so both need their keys set by now.
    X509V3_set_ctx(&context, issuer, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    bool added = extension && X509_add_ext(certificate, extension, -1) == 1;
    // `X509_add_ext` stores a copy, so this one is freed whether or not it was added; freeing null
    // does nothing.
    X509_EXTENSION_free(extension);
    if (!added)
        throw std::runtime_error(std::string("cannot add certificate extension ") + value);
}

// The result is unfinished: the caller still has to set the issuer, add extensions and sign.
CertificateAuthority::Certificate makeCertificate(EVP_PKEY* key, const char* commonName,
                                                  long days) {
    CertificateAuthority::Certificate certificate(X509_new());
    X509* raw = certificate.get();
    unsigned char serial[16];
    if (!raw || RAND_bytes(serial, sizeof serial) != 1)
        throw std::runtime_error("cannot make a certificate");
    // A positive random serial, so certificates of different starts never share one.
    serial[0] &= 0x7f;
    // The serial number is written into the certificate's own integer, so the temporary one can be
    // freed straight away.
    BIGNUM* number = BN_bin2bn(serial, sizeof serial, nullptr);
    BN_to_ASN1_INTEGER(number, X509_get_serialNumber(raw));
    BN_free(number);
    // Versions count from zero: 2 means X.509 version 3, the one that allows extensions.
    X509_set_version(raw, 2);
    // Starting an hour in the past lets a client accept the certificate when its clock runs
    // slightly behind.
    X509_gmtime_adj(X509_getm_notBefore(raw), -3600);
    X509_gmtime_adj(X509_getm_notAfter(raw), days * kDay);
    // The certificate takes its own reference, so the caller keeps ownership of the key.
    X509_set_pubkey(raw, key);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(raw), "CN", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>(commonName), -1, -1, 0);
    return certificate;
}

// The private key is readable by its owner alone.
void writeKey(const fs::path& path, EVP_PKEY* key) {
    // O_EXCL makes this fail when the file exists, so a key is never overwritten, and the mode
    // applies from the moment the file is created.
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    std::FILE* file = descriptor >= 0 ? ::fdopen(descriptor, "w") : nullptr;
    if (!file) {
        // A failed `fdopen` leaves the descriptor open; after a successful one, `fclose` closes
        // it.
        if (descriptor >= 0)
            ::close(descriptor);
        throw std::runtime_error("cannot write " + path.string());
    }
    // No cipher is given, so the key is stored unencrypted and the file mode is what guards it.
    bool written = PEM_write_PrivateKey(file, key, nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // `fclose` comes first so that the file is closed even after a failed write, and its result
    // counts because buffered data may fail only on the flush.
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path.string());
}

void writeCertificate(const fs::path& path, X509* certificate) {
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file)
        throw std::runtime_error("cannot write " + path.string());
    bool written = PEM_write_X509(file, certificate) == 1;
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path.string());
}

// Serves both PEM readers, which take the same four arguments; `T` must own the pointer that
// `read` returns.
template <typename T, typename Read>
T readPem(const fs::path& path, Read read) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        throw std::runtime_error("cannot read " + path.string());
    T value(read(file, nullptr, nullptr, nullptr));
    std::fclose(file);
    // Checked after the file is closed, so the throw leaves no open handle.
    if (!value)
        throw std::runtime_error(path.string() + " holds no PEM value");
    return value;
}

}  // namespace

CertificateAuthority CertificateAuthority::openOrCreate(const std::string& folder) {
    fs::path certificatePath = fs::path(folder) / "ca.pem";
    fs::path keyPath = fs::path(folder) / "ca-key.pem";
    bool hasCertificate = fs::exists(certificatePath);
    // One file alone is refused, since a new pair would replace an authority that clients may
    // already rely on.
    if (hasCertificate != fs::exists(keyPath))
        throw std::runtime_error("only one of ca.pem and ca-key.pem exists in " + folder +
                                 "; remove the other to make a new authority");
    if (hasCertificate) {
        CertificateAuthority authority;
        authority.certificate_ = readPem<Certificate>(certificatePath, PEM_read_X509);
        authority.key_ = readPem<Key>(keyPath, PEM_read_PrivateKey);
        // A mismatched pair would sign certificates that fail against ca.pem, so it is stopped
        // here.
        if (X509_check_private_key(authority.certificate_.get(), authority.key_.get()) != 1)
            throw std::runtime_error("ca.pem and ca-key.pem in " + folder + " do not match");
        authority.certificatePath_ = fs::absolute(certificatePath).string();
        return authority;
    }

    // The folder must already exist, as nothing here creates it.
    CertificateAuthority authority = createInMemory();
    writeKey(keyPath, authority.key_.get());
    writeCertificate(certificatePath, authority.certificate_.get());
    // Made absolute so that the path still holds after a change of working directory.
    authority.certificatePath_ = fs::absolute(certificatePath).string();
    return authority;
}

CertificateAuthority CertificateAuthority::createInMemory() {
    CertificateAuthority authority;
    authority.key_ = makeKey();
    authority.certificate_ =
        makeCertificate(authority.key_.get(), "Kavosta development CA", 10 * 365);
    X509* raw = authority.certificate_.get();
    // Issuer and subject are the same name, as a self-signed root requires.
    X509_set_issuer_name(raw, X509_get_subject_name(raw));
    // A path length of 0 lets this authority sign server certificates but no further authorities
    // beneath it.
    addExtension(raw, raw, NID_basic_constraints, "critical,CA:TRUE,pathlen:0");
    addExtension(raw, raw, NID_key_usage, "critical,keyCertSign,cRLSign");
    // Server certificates refer to this identifier through their authority key identifier.
    addExtension(raw, raw, NID_subject_key_identifier, "hash");
    // The result is the signature's size, with zero or less for failure.
    if (X509_sign(raw, authority.key_.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("cannot sign the authority's certificate");
    return authority;
}

void CertificateAuthority::writeCertificatePem(const std::string& path) const {
    writeCertificate(path, certificate_.get());
}

CertificateAuthority::Issued CertificateAuthority::issueLoopbackCertificate() const {
    return issueServerCertificate("IP:127.0.0.1,DNS:localhost");
}

CertificateAuthority::Issued CertificateAuthority::issueServerCertificate(
    const std::string& alternativeNames) const {
    // Each call makes a new key pair, which the caller owns along with the certificate.
    Issued issued{nullptr, makeKey()};
    issued.certificate = makeCertificate(issued.key.get(), "Kavosta development server", 30);
    X509* raw = issued.certificate.get();
    X509* issuer = certificate_.get();
    X509_set_issuer_name(raw, X509_get_subject_name(issuer));
    addExtension(raw, issuer, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(raw, issuer, NID_key_usage, "critical,digitalSignature");
    addExtension(raw, issuer, NID_ext_key_usage, "serverAuth");
    // Clients match the host against these names, not the common name, so an address missing here
    // fails verification.
    addExtension(raw, issuer, NID_subject_alt_name, alternativeNames.c_str());
    addExtension(raw, issuer, NID_authority_key_identifier, "keyid:always");
    // Signed with the authority's key, not the new one in `issued`, which is what lets a client
    // holding ca.pem verify it.
    if (X509_sign(raw, key_.get(), EVP_sha256()) <= 0)
        throw std::runtime_error("cannot sign the server certificate");
    return issued;
}

}  // namespace devserver
