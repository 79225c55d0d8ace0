/*
 * Accepts an origin by comparing its start with each loopback prefix and requiring all that
 * follows to be a port from 1 to 65535.
 */
#include "CrossOrigin.h"

#include <cctype>

namespace devserver {

namespace {

bool isPort(const std::string& text) {
    if (text.empty() || text.size() > 5 || text[0] == '0')
        return false;
    for (char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return false;
    }
    // At most five digits reach stoi, so it cannot overflow: 99999 parses and then fails the
    // limit.
    return std::stoi(text) <= 65535;
}

}  // namespace

std::optional<std::string> loopbackPageOrigin(const std::string& origin) {
    for (const char* host : {"http://127.0.0.1:", "http://localhost:"}) {
        std::string prefix = host;
        if (origin.compare(0, prefix.size(), prefix) == 0 && isPort(origin.substr(prefix.size())))
            return origin;
    }
    return std::nullopt;
}

}  // namespace devserver
