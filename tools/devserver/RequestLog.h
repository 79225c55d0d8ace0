#pragma once

#include <httplib.h>

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>

namespace devserver {

// Appends one JSON object a line to the state folder's log, and echoes it to standard error
// when asked. Secrets never reach it: header values are masked before an entry is made.
class RequestLog {
  public:
    RequestLog(const std::string& path, bool echo);
    ~RequestLog();
    RequestLog(const RequestLog&) = delete;
    RequestLog& operator=(const RequestLog&) = delete;

    void write(const nlohmann::json& entry);

    // Every header, with the values of those that carry credentials replaced by "***".
    static nlohmann::json maskedHeaders(const httplib::Headers& headers);
    // The body as text when it is short text, else its size alone.
    static void addBody(nlohmann::json& entry, const char* key, const std::string& body,
                        const std::string& contentType);

  private:
    std::mutex mutex_;
    std::FILE* file_ = nullptr;
    bool echo_;
};

}  // namespace devserver
