/*
 * Holds the outcome of a request together with the request itself, keeping a reference to it that
 * the destructor gives back.
 */
#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

namespace engine {

// Success means exactly 200 on a completed transfer, so 204 is not one. A completed transfer
// counts as sent even if the caller passes false.
HttpResponse::HttpResponse(HttpRequest* request, bool transferred, bool sent, long responseCode,
                           std::vector<char> data, std::string errorText)
    : succeeded_(transferred && responseCode == 200),
      sent_(sent || transferred),
      responseCode_(responseCode),
      data_(std::move(data)),
      errorText_(std::move(errorText)) {
    assignRetained(request_, request);
}

HttpResponse* HttpResponse::create(HttpRequest* request, long responseCode,
                                   std::vector<char> data) {
    auto* response = new HttpResponse(request, true, true, responseCode, std::move(data), {});
    // The caller does not own the result and must retain it to keep it.
    response->autorelease();
    return response;
}

HttpResponse::~HttpResponse() {
    if (request_)
        request_->release();
}

}  // namespace engine
