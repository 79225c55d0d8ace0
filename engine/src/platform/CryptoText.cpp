/*
 * Formats raw bytes as lower-case hex, and 16 random bytes as a version 4 UUID.
 */
#include "engine/platform/CryptoText.h"

namespace engine {

std::string CryptoText::hex(const uint8_t* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half comes first, so 0xa7 gives "a7".
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0x0f];
    }
    return text;
}

std::string CryptoText::uuidV4(const uint8_t (&randomBytes)[16]) {
    uint8_t bytes[16];
    for (int i = 0; i < 16; ++i)
        bytes[i] = randomBytes[i];
    // Sets the version to 4 and, below, the variant bits to binary 10: two bytes of 0xff become
    // 0x4f and 0xbf.
    bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x40);
    bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
    const std::string digits = hex(bytes, sizeof bytes);
    // Cuts the 32 digits into groups of 8, 4, 4, 4 and 12.
    return digits.substr(0, 8) + "-" + digits.substr(8, 4) + "-" + digits.substr(12, 4) + "-" +
           digits.substr(16, 4) + "-" + digits.substr(20);
}

}  // namespace engine
