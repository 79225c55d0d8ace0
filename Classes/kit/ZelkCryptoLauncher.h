#pragma once

#include <string>

// Encryption and digests done by the platform side. Their arguments never reach a log.
class ZelkCryptoLauncher {
  public:
    ZelkCryptoLauncher() = delete;

    static std::string aesEncrypt(const std::string& text, const std::string& key);
    static std::string aesDecrypt(const std::string& text, const std::string& key);
    static std::string sha512(const std::string& text);
    static std::string uuid();
};
