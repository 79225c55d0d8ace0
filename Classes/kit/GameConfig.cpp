/*
 * Answers typed lookups from one merged set of values: the built-in defaults, overlaid with what a
 * JSON file supplies. The first lookup triggers the load, and later ones read the same merged
 * object until reload() runs again. The getters share value() and check the type themselves, so an
 * unknown or mistyped key comes back empty and not as an error.
 */
#include "kit/GameConfig.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace {

std::string configPath() {
    // A variable that is set but empty counts as unset and falls through to the bundled file.
    const char* chosen = std::getenv("KAVOSTA_CONFIG");
    // Absolute, since the file reader would look a relative name up on the search paths.
    if (chosen && *chosen)
        return std::filesystem::absolute(chosen).string();
    // Read before the launch sets the search paths.
    return (std::filesystem::path(engine::FileUtils::instance().getResourceRoot()) / "HD" /
            "config.json")
        .string();
}

// JSON numbers may be held as signed, unsigned or floating point, so 3 and 3.0 differ in type()
// yet pass for one another here.
bool sameType(const engine::JsonValue& a, const engine::JsonValue& b) {
    return a.type() == b.type() || (a.is_number() && b.is_number());
}

}  // namespace

GameConfig& GameConfig::instance() {
    static GameConfig config;
    return config;
}

const engine::JsonValue& GameConfig::defaults() {
    // This table is also the schema: reload() walks these keys, so a key must be listed here
    // before a file can set it, and its default fixes the type accepted.
    static const engine::JsonValue values = {
        {"serverBaseUrl", ""},
        {"serverApiKey", ""},
        {"serverCaFile", ""},
        {"storeProductIdPrefix", "kavosta.jewel"},
        {"androidPackageId", "game.kavosta"},
        {"appStoreDetailsUrlFormat", "https://store.kavosta.invalid/details?id=%s"},
        {"reviewUrlIos", "https://store.kavosta.invalid/review/kavosta"},
        {"reviewUrlAndroid", "https://store.kavosta.invalid/details?id=game.kavosta"},
        {"reviewUrlLinux", "https://www.kavosta.invalid/Kavosta/review?platform=linux"},
        {"leaderboardLevelId", "kavosta.leaderboard.level"},
        {"leaderboardEndlessId", "kavosta.leaderboard.endless"},
        {"makerWebUrl", "https://www.kavosta.invalid/"},
        {"gameWebUrl", "https://www.kavosta.invalid/Kavosta/"},
        {"shareWebUrl", "https://www.kavosta.invalid/"},
        {"supportMailAddress", "support@kavosta.invalid"},
        {"messengerShareScheme", ""},
        {"messengerShareText", ""},
        {"sheetServiceEndpoint", ""},
        {"sheetBookId", ""},
        {"desktopInstalledApps", engine::JsonValue::array()},
        {"desktopStore", "none"},
        {"sandboxStorePrices", engine::JsonValue::object()},
        {"sandboxStoreOutcome", "success"},
    };
    return values;
}

void GameConfig::reload() {
    // Set before the file is read, so a missing or malformed one is not tried again at every
    // lookup.
    loaded_ = true;
    // Starting over from the defaults drops an earlier load's values: a key since removed from the
    // file returns to its default.
    values_ = defaults();
    std::string path = configPath();
    if (!std::filesystem::is_regular_file(path)) {
        engine::log("GameConfig: no %s; using the built-in defaults", path.c_str());
        return;
    }
    std::optional<engine::JsonValue> document =
        engine::Json::parse(engine::FileUtils::instance().getStringFromFile(path));
    if (!document || !document->is_object()) {
        engine::log("GameConfig: %s is not a JSON object; using the built-in defaults",
                    path.c_str());
        return;
    }
    for (const auto& [key, fallback] : defaults().items()) {
        auto found = document->find(key);
        if (found == document->end())
            continue;
        // Only the outer type is compared: "desktopStore": 5 is refused because its default is a
        // string, while a list holding a number passes here and loses that element in
        // getStringList().
        if (sameType(*found, fallback))
            values_[key] = *found;
        else
            engine::log("GameConfig: %s in %s has the wrong type; using its default", key.c_str(),
                        path.c_str());
    }
}

const engine::JsonValue& GameConfig::value(const std::string& key) {
    if (!loaded_)
        reload();
    // Static because a reference to it is returned; being null, it fails each getter's type test
    // and gives an empty result.
    static const engine::JsonValue none;
    auto found = values_.find(key);
    return found == values_.end() ? none : *found;
}

std::string GameConfig::getString(const std::string& key) {
    const engine::JsonValue& found = value(key);
    return found.is_string() ? found.get<std::string>() : std::string();
}

std::vector<std::string> GameConfig::getStringList(const std::string& key) {
    std::vector<std::string> strings;
    const engine::JsonValue& found = value(key);
    if (found.is_array()) {
        for (const engine::JsonValue& element : found) {
            if (element.is_string())
                strings.push_back(element.get<std::string>());
        }
    }
    return strings;
}

std::map<std::string, std::string> GameConfig::getStringMap(const std::string& key) {
    std::map<std::string, std::string> strings;
    const engine::JsonValue& found = value(key);
    if (found.is_object()) {
        for (const auto& [name, element] : found.items()) {
            if (element.is_string())
                strings[name] = element.get<std::string>();
        }
    }
    return strings;
}
