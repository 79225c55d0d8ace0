#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace engine {

// The text forms of digests and identifiers, the same whichever library made the bytes.
class CryptoText {
  public:
    // Two lower-case hexadecimal digits a byte.
    static std::string hex(const uint8_t* bytes, std::size_t size);
    // A version 4 UUID's 36-character form from 16 random bytes (their version and variant
    // bits are overwritten).
    static std::string uuidV4(const uint8_t (&randomBytes)[16]);
};

}  // namespace engine
