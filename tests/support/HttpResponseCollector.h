/*
 * Gathers HTTP responses for a test. The callback retains each response and notes its thread, so
 * the two vectors grow in step, and waitFor() drains the queue between looks at the count. No lock
 * guards the vectors, so deliveries belong on the thread that waits and reads.
 */
#pragma once

#include <chrono>
#include <cstddef>
#include <thread>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

// Keeps the responses its callbacks receive, in delivery order, and drives the main-thread
// queue the way the frame loop does until enough have arrived.
class HttpResponseCollector {
  public:
    HttpResponseCollector() = default;
    // A copy would release the same responses a second time.
    HttpResponseCollector(const HttpResponseCollector&) = delete;
    HttpResponseCollector& operator=(const HttpResponseCollector&) = delete;
    ~HttpResponseCollector() {
        for (engine::HttpResponse* response : responses_)
            response->release();
    }

    // The callback holds a bare `this`, so the collector must outlive every request that may still
    // call it.
    engine::HttpRequest::Callback callback() {
        return [this](engine::HttpClient*, engine::HttpResponse* response) {
            response->retain();
            responses_.push_back(response);
            threads_.push_back(std::this_thread::get_id());
        };
    }

    // False when fewer than `count` responses arrived within the limit.
    bool waitFor(std::size_t count, std::chrono::seconds limit = std::chrono::seconds(30)) {
        auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            // Draining comes before both checks, so a response already queued counts even with a
            // limit of zero.
            engine::MainThreadQueue::instance().drain();
            if (responses_.size() >= count)
                return true;
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    std::size_t size() const { return responses_.size(); }
    // The pointer is borrowed from the collector; an index past the end throws.
    engine::HttpResponse* operator[](std::size_t index) const { return responses_.at(index); }
    // Also true when nothing has arrived, so check the count first.
    bool allOnThread(std::thread::id thread) const {
        for (std::thread::id id : threads_) {
            if (id != thread)
                return false;
        }
        return true;
    }

  private:
    std::vector<engine::HttpResponse*> responses_;
    std::vector<std::thread::id> threads_;
};
