/*
 * Writes JSON entries as single lines and offers helpers that prepare headers and bodies for them.
 * Callers build an entry with maskedHeaders and addBody first, because write() stores what it is
 * given unmasked.
 */
#include "RequestLog.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace devserver {

namespace {

constexpr std::size_t kLoggedBodyLimit = 4096;

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Matches parts of names in any case, so "X-Api-Key" and "Set-Cookie" are both covered.
bool carriesCredentials(const std::string& name) {
    std::string lower = lowered(name);
    for (const char* word : {"key", "token", "authorization", "cookie"}) {
        if (lower.find(word) != std::string::npos)
            return true;
    }
    return false;
}

bool isText(const std::string& contentType) {
    std::string lower = lowered(contentType);
    // A body without a content type counts as text.
    return lower.empty() || lower.find("json") != std::string::npos ||
           lower.find("form") != std::string::npos || lower.find("text") != std::string::npos;
}

}  // namespace

RequestLog::RequestLog(const std::string& path, bool echo)
    : file_(std::fopen(path.c_str(), "a")), echo_(echo) {
    if (!file_)
        throw std::runtime_error("cannot open " + path);
}

RequestLog::~RequestLog() {
    std::fclose(file_);
}

void RequestLog::write(const nlohmann::json& entry) {
    // With the replace handler, invalid UTF-8 becomes a replacement character; the default handler
    // would throw. The line is built before the lock is taken, to keep the lock short.
    std::string line = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::lock_guard<std::mutex> lock(mutex_);
    std::fputs(line.c_str(), file_);
    // Flushing each line lets the log be read while the server runs.
    std::fflush(file_);
    if (echo_)
        std::fputs(line.c_str(), stderr);
}

nlohmann::json RequestLog::maskedHeaders(const httplib::Headers& headers) {
    nlohmann::json masked = nlohmann::json::object();
    // Of a header sent more than once, only the last value visited stays in the object.
    for (const auto& [name, value] : headers)
        masked[name] = carriesCredentials(name) ? "***" : value;
    return masked;
}

void RequestLog::addBody(nlohmann::json& entry, const char* key, const std::string& body,
                         const std::string& contentType) {
    // With key "request", 4096 bytes of text are stored under "request", while 4097 bytes give
    // "request_bytes": 4097.
    if (body.size() <= kLoggedBodyLimit && isText(contentType))
        entry[key] = body;
    else
        entry[std::string(key) + "_bytes"] = body.size();
}

}  // namespace devserver
