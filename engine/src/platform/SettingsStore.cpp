#include "engine/platform/SettingsStore.h"

#include <optional>
#include <regex>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

// The "key": value pairs (strings, integers, true and false) that the text of a damaged
// file still shows, in order; the first of a key wins. A string is whole once its quote
// closes; a number or a word only when something follows it.
nlohmann::json salvagePairs(const std::string& text) {
    // Settings are a few lines; a bigger text is not ours (and the matcher recurses per byte).
    constexpr std::size_t kLargestSettings = 4096;
    if (text.size() > kLargestSettings)
        return nlohmann::json::object();
    static const std::regex pair(
        R"re("((?:[^"\\]|\\.)*)"\s*:\s*(?:("(?:[^"\\]|\\.)*")|(-?[0-9]+|true|false)(?=[\s,}])))re");
    nlohmann::json values = nlohmann::json::object();
    for (auto it = std::sregex_iterator(text.begin(), text.end(), pair);
         it != std::sregex_iterator(); ++it) {
        const std::smatch& match = *it;
        // Built by appending: GCC 12 at -O3 warns falsely about `"\"" + string`.
        std::string quoted(1, '"');
        quoted.append(match[1].first, match[1].second).push_back('"');
        std::optional<JsonValue> key = Json::parse(quoted);
        std::optional<JsonValue> value =
            Json::parse(match[2].matched ? match[2].str() : match[3].str());
        if (key && value && key->is_string() && !values.contains(key->get<std::string>()))
            values[key->get<std::string>()] = *value;
    }
    return values;
}

}  // namespace

SettingsStore& SettingsStore::instance() {
    static SettingsStore store;
    return store;
}

void SettingsStore::ensureLoaded() {
    if (loaded_)
        return;
    loaded_ = true;
    dirty_ = false;
    values_ = nlohmann::json::object();
    path_ = FileUtils::instance().getWritablePath() + kFileName;

    lostValues_ = AtomicFile::hasMovedAside(path_);
    bool missing = false;
    std::optional<std::string> text = AtomicFile::read(path_, &missing);
    if (missing)
        return;
    std::optional<JsonValue> parsed = text ? Json::parse(*text) : std::nullopt;
    if (parsed && parsed->is_object()) {
        values_ = std::move(*parsed);
        return;
    }
    if (!AtomicFile::moveAside(path_, "is unreadable or not a settings object")) {
        readOnly_ = true;
        return;
    }
    lostValues_ = true;
    values_ = text ? salvagePairs(*text) : nlohmann::json::object();
    dirty_ = !values_.empty();
}

std::string SettingsStore::getStringForKey(const std::string& key,
                                           const std::string& defaultValue) {
    ensureLoaded();
    auto found = values_.find(key);
    return found != values_.end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

int64_t SettingsStore::getIntegerForKey(const std::string& key, int64_t defaultValue) {
    ensureLoaded();
    auto found = values_.find(key);
    if (found == values_.end())
        return defaultValue;
    // The parser keeps non-negative numbers unsigned; those above the 64-bit signed range
    // were not written by us.
    if (found->is_number_unsigned()) {
        uint64_t value = found->get<uint64_t>();
        return value <= static_cast<uint64_t>(INT64_MAX) ? static_cast<int64_t>(value)
                                                         : defaultValue;
    }
    return found->is_number_integer() ? found->get<int64_t>() : defaultValue;
}

bool SettingsStore::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    auto found = values_.find(key);
    return found != values_.end() && found->is_boolean() ? found->get<bool>() : defaultValue;
}

void SettingsStore::setStringForKey(const std::string& key, const std::string& value) {
    ensureLoaded();
    values_[key] = value;
    dirty_ = true;
}

void SettingsStore::setIntegerForKey(const std::string& key, int64_t value) {
    ensureLoaded();
    values_[key] = value;
    dirty_ = true;
}

void SettingsStore::setBoolForKey(const std::string& key, bool value) {
    ensureLoaded();
    values_[key] = value;
    dirty_ = true;
}

bool SettingsStore::flush() {
    ensureLoaded();
    if (!dirty_)
        return true;
    if (readOnly_) {
        log("SettingsStore: %s could not be moved aside; it is not written over", path_.c_str());
        return false;
    }
    // Replacement keeps text that is not valid UTF-8 writable instead of throwing.
    std::string text = values_.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    text += '\n';
    // It holds the server's id of the player's account.
    if (!AtomicFile::write(path_, text.data(), text.size(), AtomicFile::kPrivate))
        return false;
    dirty_ = false;
    return true;
}

void SettingsStore::reload() {
    loaded_ = false;
    dirty_ = false;
    lostValues_ = false;
    readOnly_ = false;
    values_ = nlohmann::json();
}

bool SettingsStore::mayHaveLostValues() {
    ensureLoaded();
    return lostValues_;
}

const std::string& SettingsStore::getFilePath() {
    ensureLoaded();
    return path_;
}

}  // namespace engine
