#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/net/HttpRequest.h"

namespace engine {
class Dictionary;
class HttpClient;
class HttpResponse;
class String;
}  // namespace engine

enum HttpRequestType {
    HttpRequestTypeGet = 0,
    HttpRequestTypePost = 1,
    HttpRequestTypePut = 2,
    HttpRequestTypeDelete = 3,
    HttpRequestTypeUnknown = 4,
};

// One request to the game server (or to another server, for the sheet loader). Game-server
// requests carry the API key header and a form body with the caller's parameters, then
// "app_name" and the stored "user_id". A handler gets a null response when nothing was sent:
// offline (no base URL configured) or a URL that may not be used. It then runs at the start
// of the next frame, like any response, so a screen that waits is never left waiting.
class ZelkNetworking : public engine::Ref {
  public:
    // The name the game server knows this game by.
    static constexpr const char* kAppName = "Runevale";

    // Aimed at the game server of the configuration.
    static ZelkNetworking* create();
    // Aimed at another server; an empty key sends no key header.
    static ZelkNetworking* createToCustomServer(const char* baseUrl, const char* apiKey);

    static engine::HttpMethod toRequestType(int type);
    // "key=value&" for each entry in order, keys and values percent-encoded.
    engine::String* createPostString(engine::Dictionary* params);
    std::vector<std::string> sessionHeader(std::vector<std::string> headers);
    std::vector<std::string> createHeader();

    // Kept by the request for its handler; never sent.
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // `params` may be null. The request keeps `target` alive until its handler has run.
    template <typename T>
    void requestURL(const char* url, HttpRequestType type, engine::Dictionary* params, T* target,
                    void (T::*callback)(engine::HttpClient*, engine::HttpResponse*)) {
        send(url, type, params, target, bind(target, callback), true);
    }
    // requestURL of the base URL followed by `path`.
    template <typename T>
    void request(const char* path, HttpRequestType type, engine::Dictionary* params, T* target,
                 void (T::*callback)(engine::HttpClient*, engine::HttpResponse*)) {
        send(baseUrl_.empty() ? std::string() : baseUrl_ + path, type, params, target,
             bind(target, callback), true);
    }
    // A plain GET of an absolute URL: no headers, no parameters.
    template <typename T>
    void download(const char* url, T* target,
                  void (T::*callback)(engine::HttpClient*, engine::HttpResponse*)) {
        send(url, HttpRequestTypeGet, nullptr, target, bind(target, callback), false);
    }

    // Whether a request of this object would be sent at all: a base URL is configured and
    // may be used.
    bool isOnline() const { return !baseUrl_.empty() && isAllowedUrl(baseUrl_); }

    // Requests whose handler has not run yet, refused ones included.
    static int getRequestsInFlight();
    // https to anywhere, http only to the loopback address: anything else could carry the
    // API key or a download in the clear.
    static bool isAllowedUrl(const std::string& url);

  private:
    using Handler = std::function<void(engine::HttpClient*, engine::HttpResponse*)>;

    ZelkNetworking() = default;
    bool init(const std::string& baseUrl, const std::string& apiKey);
    template <typename T>
    static Handler bind(T* target,
                        void (T::*callback)(engine::HttpClient*, engine::HttpResponse*)) {
        return [target, callback](engine::HttpClient* client, engine::HttpResponse* response) {
            (target->*callback)(client, response);
        };
    }
    void send(const std::string& url, HttpRequestType type, engine::Dictionary* params,
              engine::Ref* target, Handler handler, bool gameRequest);
    engine::Dictionary* withStandardParameters(engine::Dictionary* params);

    std::string tag_;
    std::string baseUrl_;
    std::string apiKey_;
};
