#pragma once

#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

// A request as HttpClient was asked to send it, secrets masked.
struct HttpRequestRecord {
    HttpMethod method;
    std::string url;
    std::vector<std::string> headers;
    std::string body;

    // One line: http POST URL headers=["APIKEY: ***"] body="a=1&"
    std::string toString() const;
};

// What the client was asked to send, for tests and scripted runs. Values of headers whose
// name contains "key", "token" or "authorization" (any case) are never kept.
class HttpRequestLog {
  public:
    static constexpr const char* kMask = "***";

    void add(const HttpRequest& request);
    const std::vector<HttpRequestRecord>& getRecords() const { return records_; }
    // One line per request, each ending in a newline.
    std::string getText() const;
    void clear() { records_.clear(); }

    // The header line with its value replaced by kMask when its name is a secret's.
    static std::string maskHeader(const std::string& header);

  private:
    std::vector<HttpRequestRecord> records_;
};

}  // namespace engine
