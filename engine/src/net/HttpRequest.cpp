/*
 * Holds a request's target and callback, and names the HTTP methods. The target stays retained
 * until deliver() or releaseTarget() clears both fields, so a callback runs once at most for each
 * time it is set.
 */
#include "engine/net/HttpRequest.h"

namespace engine {

const char* httpMethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    // A value that matches no case is named GET.
    return "GET";
}

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    return finishCreate(request, request->init());
}

HttpRequest::~HttpRequest() {
    releaseTarget();
}

void HttpRequest::setTargetAndCallback(Ref* target, Callback callback) {
    assignRetained(target_, target);
    callback_ = std::move(callback);
}

void HttpRequest::deliver(HttpClient* client, HttpResponse* response) {
    // Taken out first: the callback may set a new target and send this request again.
    Callback callback = std::move(callback_);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    callback_ = nullptr;
    Ref* target = target_;
    target_ = nullptr;
    if (callback)
        callback(client, response);
    // Released only now, so the target outlives its callback.
    if (target)
        target->release();
}

void HttpRequest::releaseTarget() {
    callback_ = nullptr;
    Ref* target = target_;
    // With the field cleared, a second call, such as the destructor's, releases nothing.
    target_ = nullptr;
    if (target)
        target->release();
}

}  // namespace engine
