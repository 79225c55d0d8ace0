#pragma once

#include <string>

namespace engine {

// The digests and identifiers the desktop platform side computes itself.
class PlatformCrypto {
  public:
    // SHA-512 of the bytes of `text`, 128 lower-case hexadecimal digits.
    static std::string sha512Hex(const std::string& text);
    // A random (version 4) UUID in its 36-character text form; empty if no randomness.
    static std::string randomUuid();
};

}  // namespace engine
