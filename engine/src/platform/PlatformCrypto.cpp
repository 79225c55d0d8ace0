/*
 * Computes a SHA-512 digest as hex text and a random version 4 UUID with OpenSSL. Both return an
 * empty string if the library call fails, so callers must check for that.
 */
#include "engine/platform/PlatformCrypto.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/platform/CryptoText.h"

namespace engine {

std::string PlatformCrypto::sha512Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha512(), nullptr) != 1)
        return {};
    return CryptoText::hex(digest, size);
}

std::string PlatformCrypto::randomUuid() {
    uint8_t bytes[16];
    if (RAND_bytes(bytes, sizeof bytes) != 1)
        return {};
    return CryptoText::uuidV4(bytes);
}

}  // namespace engine
