/*
 * Decides which addresses may reach the opener program. argvFor returns the program and the
 * address as separate arguments, or an empty list, which open treats as a refusal.
 */
#include "engine/platform/UrlOpener.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

bool hasAllowedScheme(const std::string& url) {
    std::string::size_type colon = url.find(':');
    if (colon == std::string::npos)
        return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (scheme == "mailto")
        return colon + 1 < url.size();
    return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0 &&
           colon + 3 < url.size();
}

bool hasControlCharacter(const std::string& url) {
    // As unsigned char, UTF-8 bytes from 0x80 up are not negative and do not count as control
    // characters.
    return std::any_of(url.begin(), url.end(),
                       [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace

UrlOpener::UrlOpener(bool launch, std::string program)
    : launch_(launch), program_(std::move(program)) {}

std::vector<std::string> UrlOpener::argvFor(const std::string& program, const std::string& url) {
    if (!hasAllowedScheme(url) || hasControlCharacter(url))
        return {};
    return {program, url};
}

}  // namespace engine
