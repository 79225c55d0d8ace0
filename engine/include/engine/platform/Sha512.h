#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

// SHA-512 for the builds without a crypto library (the browser); the desktop uses OpenSSL's,
// and the tests hold both to the same known digests.
class Sha512 {
  public:
    static constexpr std::size_t kDigestSize = 64;
    using Digest = std::array<uint8_t, kDigestSize>;

    static Digest digest(const void* data, std::size_t size);
};

}  // namespace engine
