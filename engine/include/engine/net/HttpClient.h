#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/HttpRequestLog.h"

namespace engine {

class HttpRequest;
class HttpResponse;

// Sends requests one after the other on a single worker thread (in a browser, through the
// page's fetch) and hands each response to its request's callback on the game thread, through
// MainThreadQueue, in the order the requests were sent. TLS peers and host names are always
// verified.
class HttpClient {
  public:
    static constexpr std::size_t kMaxResponseBytes = 8 * 1024 * 1024;
    static constexpr std::chrono::milliseconds kDefaultConnectTimeout{10'000};
    static constexpr std::chrono::milliseconds kDefaultTotalTimeout{30'000};

    static HttpClient* getInstance();

    // Game thread only. Retains the request until its response has been delivered.
    void send(HttpRequest* request);

    // Trusted in addition to the system's certificate authorities; empty for none.
    void setCaFile(const std::string& path) { caFile_ = path; }
    const std::string& getCaFile() const { return caFile_; }
    // Both apply to requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return connectTimeout_; }
    void setTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout_ = timeout; }
    std::chrono::milliseconds getTotalTimeout() const { return totalTimeout_; }

    const std::vector<HttpRequestRecord>& getRequestLog() const { return log_.getRecords(); }
    std::string getRequestLogText() const { return log_.getText(); }
    void clearRequestLog() { log_.clear(); }

    // Stops the worker, aborting a transfer in progress. Requests that have no response
    // queued yet are dropped without a callback. The next send starts a new worker.
    void shutdown();

  private:
    struct Job;
    // The browser build's fetch, which answers from the page's event loop.
    friend struct BrowserFetch;

    HttpClient() = default;
    ~HttpClient();
    void runWorker();
    void deliver(HttpRequest* request, bool transferred, bool sent, long responseCode,
                 std::vector<char> body, std::string errorText);

    std::string caFile_;
    std::chrono::milliseconds connectTimeout_ = kDefaultConnectTimeout;
    std::chrono::milliseconds totalTimeout_ = kDefaultTotalTimeout;
    HttpRequestLog log_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    std::thread worker_;
};

}  // namespace engine
