/*
 * Builds HTTP requests for the game server and plain downloads, and brings the result back to a
 * member function of the caller. The public templates wrap target and callback with bind and end
 * in send, which checks the URL, fills in the request and hands it to the shared client. A refused
 * request skips the client and goes through the main-thread queue with null arguments. One closure
 * serves both routes; it holds a reference to the target and the in-flight count.
 */
#include "kit/ZelkNetworking.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/String.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "kit/GameConfig.h"
#include "kit/TextUtilities.h"

namespace {

// One count for all ZelkNetworking objects. It is a plain int without a lock, so requests have to
// be made, finished and dropped on one thread.
int requestsInFlight = 0;

// Counts one request from sending until its handler has run, or until the client drops it.
class InFlight {
  public:
    InFlight() { ++requestsInFlight; }
    ~InFlight() { finish(); }
    InFlight(const InFlight&) = delete;
    InFlight& operator=(const InFlight&) = delete;
    // Runs twice for a delivered request, from send's closure and again from the destructor; the
    // flag keeps the second run from lowering the count again.
    void finish() {
        if (!finished_)
            --requestsInFlight;
        finished_ = true;
    }

  private:
    bool finished_ = false;
};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

bool isLoopbackHost(const std::string& authority) {
    // The real host follows an '@'. Cut at the colon, "localhost:1@other" would otherwise pass as
    // localhost.
    if (authority.find('@') != std::string::npos)
        return false;
    std::string host = authority;
    if (startsWith(host, "[")) {
        // A bracketed IPv6 host has colons of its own, so it is cut after the bracket:
        // "[::1]:8080" gives "[::1]". Without a ']', npos + 1 is 0 and the empty host matches
        // nothing.
        host = host.substr(0, host.find(']') + 1);
    } else {
        host = host.substr(0, host.find(':'));
    }
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

}  // namespace

ZelkNetworking* ZelkNetworking::create() {
    GameConfig& config = GameConfig::instance();
    auto* networking = new ZelkNetworking();
    return engine::finishCreate(networking, networking->init(config.getString("serverBaseUrl"),
                                                             config.getString("serverApiKey")));
}

ZelkNetworking* ZelkNetworking::createToCustomServer(const char* baseUrl, const char* apiKey) {
    auto* networking = new ZelkNetworking();
    return engine::finishCreate(networking,
                                networking->init(baseUrl ? baseUrl : "", apiKey ? apiKey : ""));
}

// An empty base URL is accepted here; request() then passes an empty URL on, and send treats it as
// offline.
bool ZelkNetworking::init(const std::string& baseUrl, const std::string& apiKey) {
    baseUrl_ = baseUrl;
    apiKey_ = apiKey;
    return true;
}

engine::HttpMethod ZelkNetworking::toRequestType(int type) {
    switch (type) {
        case HttpRequestTypeGet:
        case HttpRequestTypeUnknown:
            return engine::HttpMethod::Get;
        case HttpRequestTypePost:
            return engine::HttpMethod::Post;
        case HttpRequestTypePut:
            return engine::HttpMethod::Put;
        case HttpRequestTypeDelete:
            return engine::HttpMethod::Delete;
        default:
            engine::log("HttpRequestType is failure");
            return engine::HttpMethod::Get;
    }
}

engine::String* ZelkNetworking::createPostString(engine::Dictionary* params) {
    std::string body;
    if (params) {
        for (const std::string& key : params->allKeys()) {
            engine::String* value = params->stringForKey(key);
            // A key without a value is sent as "key=&"; a null dictionary gives an empty body.
            body += TextUtilities::urlEncode(key) + "=" +
                    TextUtilities::urlEncode(value ? value->getString() : "") + "&";
        }
    }
    return engine::String::create(body);
}

std::vector<std::string> ZelkNetworking::sessionHeader(std::vector<std::string> headers) {
    std::string userId = engine::SettingsStore::instance().getStringForKey("user_id");
    engine::logDebug("user_id %s", userId.c_str());
    return headers;
}

std::vector<std::string> ZelkNetworking::createHeader() {
    std::vector<std::string> headers;
    if (!apiKey_.empty())
        headers.push_back("APIKEY: " + apiKey_);
    return sessionHeader(std::move(headers));
}

bool ZelkNetworking::isAllowedUrl(const std::string& url) {
    std::string lower = lowerCase(url);
    // The scheme alone has 8 characters, so at least one more must follow it.
    if (startsWith(lower, "https://"))
        return lower.size() > 8;
    if (!startsWith(lower, "http://"))
        return false;
    std::string rest = lower.substr(7);
    return isLoopbackHost(rest.substr(0, rest.find_first_of("/?#")));
}

int ZelkNetworking::getRequestsInFlight() {
    return requestsInFlight;
}

engine::Dictionary* ZelkNetworking::withStandardParameters(engine::Dictionary* params) {
    if (!params)
        params = engine::Dictionary::create();
    // The entries go into the caller's own dictionary when one was passed, so the caller finds
    // them there afterwards.
    params->setObject(engine::String::create(kAppName), "app_name");
    std::string userId = engine::SettingsStore::instance().getStringForKey("user_id");
    if (!userId.empty())
        params->setObject(engine::String::create(userId), "user_id");
    return params;
}

void ZelkNetworking::send(const std::string& url, HttpRequestType type, engine::Dictionary* params,
                          engine::Ref* target, Handler handler, bool gameRequest) {
    auto inFlight = std::make_shared<InFlight>();
    std::shared_ptr<engine::Ref> keep(target, [](engine::Ref* ref) {
        if (ref)
            ref->release();
    });
    if (target)
        target->retain();
    // std::function needs a copyable closure, hence the shared pointers: its copies share one
    // count and one reference to the target.
    auto deliver = [inFlight, keep, handler = std::move(handler)](engine::HttpClient* client,
                                                                  engine::HttpResponse* response) {
        handler(client, response);
        // Comes after the handler, so getRequestsInFlight still counts this request while its
        // handler runs.
        inFlight->finish();
    };

    if (url.empty() || !isAllowedUrl(url)) {
        if (url.empty())
            engine::logDebug("ZelkNetworking: offline, nothing sent");
        else
            engine::log("ZelkNetworking: refused to send to %s", url.c_str());
        engine::MainThreadQueue::instance().post([deliver] { deliver(nullptr, nullptr); });
        return;
    }

    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setMethod(toRequestType(type));
    request->setTag(tag_);
    if (gameRequest) {
        request->setHeaders(createHeader());
        // Parameters are added only past the URL check, so a refused request leaves the caller's
        // dictionary as it was. The body is set for GET too.
        engine::String* body = createPostString(withStandardParameters(params));
        engine::logDebug("%s", body->getCString());
        request->setRequestData(body->getCString(), body->length());
    }
    request->setResponseCallback(deliver);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setCaFile(GameConfig::instance().getString("serverCaFile"));
    client->send(request);
}
