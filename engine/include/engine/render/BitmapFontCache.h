#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class BitmapFont;

// Bitmap fonts by file, parsed once.
class BitmapFontCache {
  public:
    static BitmapFontCache& instance();

    // Null with one log line naming the file when it is missing or malformed.
    BitmapFont* fontForFile(const std::string& fntFile);
    void removeAllFonts();

  private:
    BitmapFontCache() = default;
    // The fonts are plain data, safe to free while the process exits.
    ~BitmapFontCache() { removeAllFonts(); }
    std::unordered_map<std::string, BitmapFont*> fonts_;
};

}  // namespace engine
