/*
 * Runs HTTP requests one after another on a single worker thread and hands each result back
 * through MainThreadQueue. send() retains the request and queues a job, and deliver() gives up
 * that reference. shutdown() joins the worker and releases the requests left in the queue; a later
 * send() starts a new worker.
 */
#include "engine/net/HttpClient.h"

#include <cstdlib>

#include "HttpTransfer.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpRequest.h"

namespace engine {

// request carries the reference taken in send(), so whoever takes a job out must pass it on or
// release it.
struct HttpClient::Job {
    HttpRequest* request;
    HttpTransfer::Input input;
};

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
    Job job{
        request,
        {request->getMethod(), request->getUrl(), request->getHeaders(), request->getRequestData(),
         caFile_, connectTimeout_, totalTimeout_, kMaxResponseBytes}};
    if (!worker_.joinable()) {
        static bool libraryReady = false;
        if (!libraryReady) {
            HttpTransfer::initialiseLibrary();
            // Registered after the TLS library's own exit handler, so it runs before that one
            // and no transfer is left running while the TLS library is torn down.
            std::atexit([] { HttpClient::getInstance()->shutdown(); });
            libraryReady = true;
        }
        stopping_ = false;
        worker_ = std::thread(&HttpClient::runWorker, this);
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void HttpClient::runWorker() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // The condition is tested under the lock, so a job queued before the wait is not missed
        // and a spurious wake-up goes back to sleep.
        wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
        if (stopping_)
            return;
        Job job = std::move(jobs_.front());
        jobs_.pop_front();
        // Unlocked during the transfer, so that send() and shutdown() need not wait for it to get
        // the lock.
        lock.unlock();
        HttpTransfer::Result result = HttpTransfer::perform(job.input, stopping_);
        lock.lock();
        if (stopping_) {
            // Handed back so that shutdown() releases it on the game thread.
            jobs_.push_front(std::move(job));
            return;
        }
        MainThreadQueue::instance().post(
            [this, request = job.request, result = std::move(result)]() mutable {
                deliver(request, result.transferred, result.sent, result.responseCode,
                        std::move(result.body), std::move(result.errorText));
            });
    }
}

void HttpClient::shutdown() {
    // Makes repeated calls harmless, such as the exit handler's followed by the destructor's.
    if (!worker_.joinable())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    worker_.join();
    std::deque<Job> dropped;
    // The worker has ended, so it no longer shares jobs_ and no lock is taken.
    dropped.swap(jobs_);
    for (Job& job : dropped) {
        // Lets go of the callback without running it.
        job.request->releaseTarget();
        job.request->release();
    }
    stopping_ = false;
}

}  // namespace engine
