#include "engine/net/HttpResponse.h"

#include "engine/net/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request, bool transferred, long responseCode,
                           std::vector<char> data, std::string errorText)
    : succeeded_(transferred && responseCode == 200),
      responseCode_(responseCode),
      data_(std::move(data)),
      errorText_(std::move(errorText)) {
    assignRetained(request_, request);
}

HttpResponse::~HttpResponse() {
    if (request_)
        request_->release();
}

}  // namespace engine
