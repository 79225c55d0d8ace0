#pragma once

#include <string>
#include <vector>

#include "engine/base/String.h"
#include "kit/ZelkBaseJSONLoader.h"
#include "kit/ZelkJSON.h"

// A loader that keeps the first row's "name" of each sheet it gets.
class NameSheetLoader : public ZelkBaseJSONLoader {
  public:
    static NameSheetLoader* create(const std::string& sheetName) {
        auto* loader = new NameSheetLoader();
        return engine::finishCreate(loader, loader->initWithSheetName(sheetName));
    }
    void loadJSON(ZelkJSON* json) override {
        ZelkJSON* row = json->getJSONAtIndex(0);
        names.push_back(row ? row->getString("name")->getString() : "");
    }
    std::vector<std::string> names;
};
