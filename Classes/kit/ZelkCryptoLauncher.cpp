/*
 * Forwards each request to the kCrypto platform class by method name and JNI signature and returns
 * the result as a string; no cipher or digest is computed here.
 */
#include "kit/ZelkCryptoLauncher.h"

#include "kit/PlatformClasses.h"

using namespace PlatformClasses;

namespace {

// JNI signature of a method with two String arguments and a String result, matching the {text,
// key} lists below.
constexpr const char* kTwoStrings = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";

}  // namespace

std::string ZelkCryptoLauncher::aesEncrypt(const std::string& text, const std::string& key) {
    return call(kCrypto, "aesEncrypt", kTwoStrings, {text, key}, true).asString();
}

std::string ZelkCryptoLauncher::aesDecrypt(const std::string& text, const std::string& key) {
    return call(kCrypto, "aesDecrypt", kTwoStrings, {text, key}, true).asString();
}

std::string ZelkCryptoLauncher::sha512(const std::string& text) {
    return call(kCrypto, "sha512", "(Ljava/lang/String;)Ljava/lang/String;", {text}, true)
        .asString();
}

std::string ZelkCryptoLauncher::uuid() {
    return call(kCrypto, "uuid", "()Ljava/lang/String;").asString();
}
