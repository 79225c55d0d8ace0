/*
 * Fetches one named sheet with an HTTP GET and passes the parsed document to loadJSON.
 * initWithSheetName has to come before request, which joins that name with the configured endpoint
 * and book id. The answer arrives later in response, which filters out failures before any
 * subclass code runs.
 */
#include "kit/ZelkBaseJSONLoader.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/net/HttpResponse.h"
#include "kit/GameConfig.h"
#include "kit/TextUtilities.h"
#include "kit/ZelkJSON.h"
#include "kit/ZelkNetworking.h"

ZelkBaseJSONLoader* ZelkBaseJSONLoader::create() {
    auto* loader = new ZelkBaseJSONLoader();
    return engine::finishCreate(loader, loader->init());
}

ZelkBaseJSONLoader* ZelkBaseJSONLoader::createZelkBaseJSONLoader() {
    return create();
}

bool ZelkBaseJSONLoader::init() {
    return true;
}

bool ZelkBaseJSONLoader::initWithSheetName(const std::string& sheetName) {
    sheetName_ = sheetName;
    return true;
}

// The base loader discards the document.
void ZelkBaseJSONLoader::loadJSON(ZelkJSON*) {}

void ZelkBaseJSONLoader::request() {
    engine::logDebug("request");
    engine::logDebug("%s", sheetName_.c_str());
    GameConfig& config = GameConfig::instance();
    std::string endpoint = config.getString("sheetServiceEndpoint");
    // Encoding keeps each value whole inside the query: a sheet named "A&B" is sent as "A%26B" and
    // does not start a new parameter.
    std::string url = endpoint +
                      "?book_id=" + TextUtilities::urlEncode(config.getString("sheetBookId")) +
                      "&sheet_name=" + TextUtilities::urlEncode(sheetName_);
    // Without a configured endpoint the URL is passed as empty, instead of a bare query string
    // beginning with "?book_id=".
    ZelkNetworking::createToCustomServer(endpoint.c_str(), "")
        ->requestURL(endpoint.empty() ? "" : url.c_str(), HttpRequestTypeGet,
                     engine::Dictionary::create(), this, &ZelkBaseJSONLoader::response);
}

void ZelkBaseJSONLoader::response(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response || !response->isSucceeded()) {
        engine::log("%s error : %s", "response",
                    response ? response->getErrorText().c_str() : "not sent");
        return;
    }
    ZelkJSON* json = ZelkJSON::createWithResponse(response);
    if (!json->is(ZelkJSON::Kind::Object) && !json->is(ZelkJSON::Kind::Array)) {
        engine::log("%s error : %s", "response", "the body is not JSON");
        return;
    }
    loadJSON(json);
}
