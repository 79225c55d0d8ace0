// What both transports share: the hand-over of a finished transfer to its request's
// callback, on the game thread.
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"

namespace engine {

void HttpClient::deliver(HttpRequest* request, bool transferred, bool sent, long responseCode,
                         std::vector<char> body, std::string errorText) {
    if (!transferred) {
        log("HttpClient: %s %s failed: %s", httpMethodName(request->getMethod()),
            request->getUrl().c_str(), errorText.c_str());
    }
    auto* response = new HttpResponse(request, transferred, sent, responseCode, std::move(body),
                                      std::move(errorText));
    request->release();
    request->deliver(this, response);
    response->release();
}

}  // namespace engine
