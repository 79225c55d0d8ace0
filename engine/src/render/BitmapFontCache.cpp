/*
 * Loads each bitmap font once and shares it between callers. fontForFile resolves the name to a
 * full path, which is the key, so different names for one file give one font. The cache holds its
 * own reference until removeAllFonts.
 */
#include "engine/render/BitmapFontCache.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BitmapFont.h"

namespace engine {

BitmapFontCache& BitmapFontCache::instance() {
    static BitmapFontCache cache;
    return cache;
}

BitmapFont* BitmapFontCache::fontForFile(const std::string& fntFile) {
    const std::string path = FileUtils::instance().fullPathForFilename(fntFile);
    if (path.empty()) {
        log("BitmapFontCache: font not found: %s", fntFile.c_str());
        return nullptr;
    }
    if (auto found = fonts_.find(path); found != fonts_.end())
        return found->second;
    // Failures are not remembered, so a missing or malformed font is read and logged again at the
    // next request.
    std::string error;
    BitmapFont* font =
        BitmapFont::createWithText(FileUtils::instance().getStringFromFile(path),
                                   std::filesystem::path(path).parent_path().string(), error);
    if (!font) {
        log("BitmapFontCache: malformed font %s: %s", fntFile.c_str(), error.c_str());
        return nullptr;
    }
    font->retain();
    fonts_[path] = font;
    return font;
}

// Fonts that others have retained live on, but the next request for the same file loads a second
// copy.
void BitmapFontCache::removeAllFonts() {
    for (auto& entry : fonts_)
        entry.second->release();
    fonts_.clear();
}

}  // namespace engine
