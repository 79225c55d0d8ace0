#include "engine/platform/SettingsStore.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    // read() turns a failing read (a directory, an I/O error) into badbit instead of throwing.
    std::string text;
    char buffer[4096];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return text;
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

    std::error_code error;
    if (!std::filesystem::exists(path_, error) && !error)
        return;
    std::optional<std::string> text = readWholeFile(path_);
    std::optional<JsonValue> parsed = text ? Json::parse(*text) : std::nullopt;
    if (!parsed || !parsed->is_object()) {
        // The next flush writes a good file over it.
        log("SettingsStore: %s is unreadable or not a settings object; using defaults",
            path_.c_str());
        dirty_ = true;
        return;
    }
    values_ = std::move(*parsed);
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
    values_ = nlohmann::json();
}

const std::string& SettingsStore::getFilePath() {
    ensureLoaded();
    return path_;
}

}  // namespace engine
