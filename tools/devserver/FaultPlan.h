#pragma once

#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace devserver {

// What one request to an endpoint gets instead of its ordinary answer. The delay comes first;
// then the connection is dropped, or the given status and body are sent, or, with neither,
// the endpoint answers as usual.
struct Fault {
    std::chrono::milliseconds delay{0};
    bool drop = false;
    std::optional<int> status;
    std::string body;
    std::string contentType = "application/json; charset=utf-8";
    // With a status, sent as the Location header (a redirect the client should not follow).
    std::string location;
    // Requests it applies to; 0 = every request until the plan is cleared.
    int times = 1;
};

// The faults waiting for each endpoint, used up in the order they were added. Safe to call
// from the admin handlers and the request threads at once.
class FaultPlan {
  public:
    void add(const std::string& endpoint, const Fault& fault);
    void clear();
    std::optional<Fault> take(const std::string& endpoint);

  private:
    std::mutex mutex_;
    std::map<std::string, std::deque<Fault>> faults_;
};

}  // namespace devserver
