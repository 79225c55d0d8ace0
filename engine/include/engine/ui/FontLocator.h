#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// Finds the file of a TrueType font by name. A name is looked up as a resource
// ("NAME", "NAME.ttf", "NAME.otf", "NAME.ttc"), then among the system's fonts
// (Debian's font folders and the user's), where a file matches when its name
// without extension equals the font name, ignoring case, spaces, '-' and '_'. A font
// that is not on the machine is replaced by DejaVu Sans, with one log line.
class FontLocator {
  public:
    static FontLocator& instance();

    // Empty when neither the font nor the fallback is installed.
    std::string pathForFont(const std::string& name);
    static constexpr const char* kFallbackFont = "DejaVu Sans";

  private:
    FontLocator() = default;
    std::string search(const std::string& name) const;

    std::unordered_map<std::string, std::string> found_;
};

}  // namespace engine
