// HttpClient in the browser: the page's fetch carries one request at a time, so responses
// still come in the order the requests were sent, and each is delivered on the next frame as
// on the desktop. What fetch cannot do the same way: the connect and total time-outs are one
// (the total one), a custom certificate authority is not used, and the size cap is checked
// while the body streams in.
#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <deque>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"

namespace engine {

struct HttpClient::Job {
    HttpRequest* request;
};

struct BrowserFetch {
    // The transfer in flight, if any; its number tells a late answer from a cancelled one.
    static inline uint32_t currentTransfer = 0;
    static inline bool transferring = false;

    static void finish(uint32_t transfer, bool transferred, bool sent, long status,
                       std::vector<char> body, std::string errorText) {
        HttpClient* client = HttpClient::getInstance();
        if (transfer != currentTransfer || client->jobs_.empty())
            return;
        HttpRequest* request = client->jobs_.front().request;
        client->jobs_.pop_front();
        transferring = false;
        MainThreadQueue::instance().post([client, request, transferred, sent, status,
                                          body = std::move(body),
                                          errorText = std::move(errorText)]() mutable {
            // fetch cannot tell whether a failed request reached the server, so every attempt
            // with a readable address counts as sent: a claim it carried is checked again
            // rather than taken as lost.
            client->deliver(request, transferred, sent, status, std::move(body),
                            std::move(errorText));
        });
        client->runWorker();
    }
};

// tools/web/library.js: starts a fetch that answers through kavostaFetchDone.
extern "C" void kavostaFetchStart(uint32_t transfer, const char* method, const char* url,
                                  const char* headers, const char* body, int bodySize,
                                  int timeoutMs, int maxBytes);

HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

HttpClient::~HttpClient() {
    shutdown();
}

void HttpClient::send(HttpRequest* request) {
    if (!request)
        return;
    log_.add(*request);
    request->retain();
    jobs_.push_back(Job{request});
    runWorker();
}

// Starts the next request when none is in flight.
void HttpClient::runWorker() {
    if (BrowserFetch::transferring || jobs_.empty())
        return;
    HttpRequest* request = jobs_.front().request;
    std::string headers;
    for (const std::string& header : request->getHeaders())
        headers += header + "\n";
    const std::vector<char>& body = request->getRequestData();
    BrowserFetch::transferring = true;
    kavostaFetchStart(++BrowserFetch::currentTransfer, httpMethodName(request->getMethod()),
                      request->getUrl().c_str(), headers.c_str(), body.data(),
                      static_cast<int>(body.size()), static_cast<int>(totalTimeout_.count()),
                      static_cast<int>(kMaxResponseBytes));
}

void HttpClient::shutdown() {
    // An answer still on its way belongs to no request any more.
    ++BrowserFetch::currentTransfer;
    BrowserFetch::transferring = false;
    std::deque<Job> dropped;
    dropped.swap(jobs_);
    for (Job& job : dropped) {
        job.request->releaseTarget();
        job.request->release();
    }
}

}  // namespace engine

extern "C" EMSCRIPTEN_KEEPALIVE void kavostaFetchDone(uint32_t transfer, int ok, int sent,
                                                      int status, char* body, int bodySize,
                                                      char* error) {
    std::vector<char> bytes(body, body + bodySize);
    std::string errorText = error ? error : "";
    std::free(body);
    std::free(error);
    engine::BrowserFetch::finish(transfer, ok != 0, sent != 0, status, std::move(bytes),
                                 std::move(errorText));
}
