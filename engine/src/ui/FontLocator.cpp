/*
 * Turns a font name into the path of a font file. The game's own files are tried first, then the
 * system font folders, then the fallback font, and the answer is remembered per name.
 */
#include "engine/ui/FontLocator.h"

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Makes spellings comparable: "Open Sans-Bold" and "open_sans_bold" both become "opensansbold".
// The dot is kept, so extensions can be tested this way too.
std::string normalised(const std::string& name) {
    std::string key;
    for (char c : name) {
        if (c != ' ' && c != '-' && c != '_')
            key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

bool isFontFile(const fs::path& path) {
    const std::string extension = normalised(path.extension().string());
    return extension == ".ttf" || extension == ".otf" || extension == ".ttc";
}

std::vector<fs::path> systemFontFolders() {
    std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
    // Unset and empty variables are both skipped; an empty one would otherwise yield a relative
    // path.
    if (const char* dataHome = std::getenv("XDG_DATA_HOME"); dataHome && *dataHome)
        folders.emplace_back(fs::path(dataHome) / "fonts");
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
        folders.emplace_back(fs::path(home) / ".fonts");
    }
    return folders;
}

std::string findInSystemFolders(const std::string& name) {
    const std::string key = normalised(name);
    for (const fs::path& folder : systemFontFolders()) {
        std::error_code error;
        // The error code replaces exceptions: a missing folder skips the loop, and a failure
        // midway ends the search of that folder only.
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                            error);
        for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
            const fs::path& path = it->path();
            // The stem has no extension, so a name given with one does not match here.
            if (isFontFile(path) && normalised(path.stem().string()) == key)
                return path.string();
        }
    }
    return {};
}

}  // namespace

FontLocator& FontLocator::instance() {
    static FontLocator locator;
    return locator;
}

std::string FontLocator::search(const std::string& name) const {
    const FileUtils& files = FileUtils::instance();
    // The empty extension serves names that already carry one; isFontFile() turns down a bare
    // name.
    for (const char* extension : {"", ".ttf", ".otf", ".ttc"}) {
        const std::string candidate = name + extension;
        if (isFontFile(candidate)) {
            if (std::string path = files.fullPathForFilename(candidate); !path.empty())
                return path;
        }
    }
    return findInSystemFolders(name);
}

std::string FontLocator::pathForFont(const std::string& name) {
    if (auto it = found_.find(name); it != found_.end())
        return it->second;
    std::string path = search(name);
    if (path.empty()) {
        path = search(kFallbackFont);
        log("FontLocator: font %s is not installed; using %s%s", name.c_str(), kFallbackFont,
            path.empty() ? ", which is missing too" : "");
    }
    // The fallback, or even an empty path, is stored under the requested name, so search and
    // message happen once. A font installed later goes unnoticed.
    found_[name] = path;
    return path;
}

}  // namespace engine
