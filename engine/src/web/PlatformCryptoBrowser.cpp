// Digests and identifiers in the browser, where there is no OpenSSL: our own SHA-512 and the
// browser's random source behind getentropy.
#include <unistd.h>

#include "engine/platform/CryptoText.h"
#include "engine/platform/PlatformCrypto.h"
#include "engine/platform/Sha512.h"

namespace engine {

std::string PlatformCrypto::sha512Hex(const std::string& text) {
    const Sha512::Digest digest = Sha512::digest(text.data(), text.size());
    return CryptoText::hex(digest.data(), digest.size());
}

std::string PlatformCrypto::randomUuid() {
    uint8_t bytes[16];
    if (getentropy(bytes, sizeof bytes) != 0)
        return {};
    return CryptoText::uuidV4(bytes);
}

}  // namespace engine
