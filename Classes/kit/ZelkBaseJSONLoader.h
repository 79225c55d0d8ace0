#pragma once

#include <string>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine
class ZelkJSON;

// Loads one sheet of the configured spreadsheet as JSON from the sheet service and hands
// the document to loadJSON, which a subclass overrides. A failed load, or a body that is not
// a JSON object or array, is only logged.
class ZelkBaseJSONLoader : public engine::Ref {
  public:
    static ZelkBaseJSONLoader* create();
    static ZelkBaseJSONLoader* createZelkBaseJSONLoader();

    virtual bool init();
    // The name is copied.
    virtual bool initWithSheetName(const std::string& sheetName);
    virtual void loadJSON(ZelkJSON* json);

    const std::string& getSheetName() const { return sheetName_; }

    void request();
    void response(engine::HttpClient* client, engine::HttpResponse* response);

  protected:
    ZelkBaseJSONLoader() = default;

  private:
    std::string sheetName_;
};
