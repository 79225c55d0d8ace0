#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

enum class HttpMethod { Get, Post, Put, Delete };

// "GET", "POST", "PUT" or "DELETE".
const char* httpMethodName(HttpMethod method);

// One request for HttpClient. It keeps its callback target alive until the response has been
// delivered (or the client dropped the request at shutdown).
class HttpRequest : public Ref {
  public:
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    static HttpRequest* create();
    ~HttpRequest() override;

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setMethod(HttpMethod method) { method_ = method; }
    HttpMethod getMethod() const { return method_; }
    // Each entry is one "Name: value" line.
    void setHeaders(std::vector<std::string> headers) { headers_ = std::move(headers); }
    const std::vector<std::string>& getHeaders() const { return headers_; }
    // Sent with POST, PUT and DELETE; a GET sends no body.
    void setRequestData(const char* data, std::size_t size) { body_.assign(data, data + size); }
    const std::vector<char>& getRequestData() const { return body_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    template <typename T>
    void setResponseCallback(T* target, void (T::*callback)(HttpClient*, HttpResponse*)) {
        static_assert(std::is_base_of_v<Ref, T>, "the target must be a Ref");
        setTargetAndCallback(target, [target, callback](HttpClient* client, HttpResponse* r) {
            (target->*callback)(client, r);
        });
    }
    void setResponseCallback(Callback callback) {
        setTargetAndCallback(nullptr, std::move(callback));
    }
    Ref* getTarget() const { return target_; }

  private:
    friend class HttpClient;

    HttpRequest() = default;
    bool init() { return true; }
    void setTargetAndCallback(Ref* target, Callback callback);
    // Runs the callback at most once, then lets the target go.
    void deliver(HttpClient* client, HttpResponse* response);
    void releaseTarget();

    std::string url_;
    HttpMethod method_ = HttpMethod::Get;
    std::vector<std::string> headers_;
    std::vector<char> body_;
    std::string tag_;
    Ref* target_ = nullptr;
    Callback callback_;
};

}  // namespace engine
