#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

// What came back for one request; made by HttpClient on the game thread.
class HttpResponse : public Ref {
  public:
    // A response that arrived whole, as the client makes them; autoreleased. For code that
    // hands the game's handlers answers of its own (the fuzz targets).
    static HttpResponse* create(HttpRequest* request, long responseCode, std::vector<char> data);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    // The transfer completed and the status was 200.
    bool isSucceeded() const { return succeeded_; }
    // 0 when no status line arrived.
    long getResponseCode() const { return responseCode_; }
    // The body exactly as received, also for statuses other than 200; not NUL-terminated.
    const std::vector<char>& getResponseData() const { return data_; }
    // The request reached the connection to the server: one that failed after that (a
    // time-out, a dropped connection) may still have been carried out there.
    bool wasSent() const { return sent_; }
    // Why the request did not succeed; empty when it did.
    const std::string& getErrorText() const { return errorText_; }

  private:
    friend class HttpClient;

    HttpResponse(HttpRequest* request, bool transferred, bool sent, long responseCode,
                 std::vector<char> data, std::string errorText);

    HttpRequest* request_ = nullptr;
    bool succeeded_ = false;
    bool sent_ = false;
    long responseCode_ = 0;
    std::vector<char> data_;
    std::string errorText_;
};

}  // namespace engine
