/*
 * Looks up display texts by key in a table parsed from a language file. A lookup that finds the
 * table empty loads the file through LocalizedStringReadTable, which cuts the content into lines
 * and has addEntry parse each of them. Later lookups read the same process-wide table. The
 * Japanese or English file is chosen only at load time, so a language change has no effect until
 * the table is cleared.
 */
#include "shell/LocalizedString.h"

#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"

namespace {

using TextTable = std::map<std::string, std::string, std::less<>>;

TextTable& table() {
    static TextTable texts;
    return texts;
}

std::string_view trimmed(std::string_view text, std::string_view characters) {
    size_t first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string_view withoutLeading(std::string_view text, char character) {
    size_t first = text.find_first_not_of(character);
    return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

std::string_view withoutTrailing(std::string_view text, char character) {
    size_t last = text.find_last_not_of(character);
    return last == std::string_view::npos ? std::string_view() : text.substr(0, last + 1);
}

std::string withLineFeeds(std::string_view text) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        // Only a backslash followed by "n" becomes a line feed; a lone backslash at the very end
        // is copied as it is.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            result += '\n';
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// A line holding a comment marker anywhere is no entry, whatever else it holds.
void addEntry(TextTable& texts, std::string_view line) {
    if (line.find("/*") != std::string_view::npos || line.find("//") != std::string_view::npos ||
        line.find("*/") != std::string_view::npos)
        return;
    size_t equals = line.find('=');
    if (equals == std::string_view::npos)
        return;
    constexpr std::string_view blanks = " \t";
    // The character before "=" is taken to be the blank the format puts there.
    std::string_view key = line.substr(0, equals == 0 ? 0 : equals - 1);
    key = trimmed(key, blanks);
    key = withoutTrailing(withoutLeading(key, '"'), '"');
    std::string_view text = trimmed(line.substr(equals + 1), blanks);
    // The order matters: `"OK";` becomes `OK";`, then `OK"`, then `OK`. The closing quote is last
    // only once the semicolon is gone.
    text = withoutTrailing(withoutTrailing(withoutLeading(text, '"'), ';'), '"');
    // emplace does not overwrite, so the first of two entries with the same key wins.
    texts.emplace(std::string(key), withLineFeeds(text));
}

}  // namespace

TextTable LocalizedStringReadTable(std::string_view content) {
    TextTable texts;
    std::string_view remaining = content;
    while (!remaining.empty()) {
        size_t end = remaining.find('\n');
        addEntry(texts, remaining.substr(0, end));
        remaining = end == std::string_view::npos ? std::string_view() : remaining.substr(end + 1);
    }
    return texts;
}

const char* LocalizedString(const char* key, const char* /*comment*/) {
    if (!key)
        return key;
    TextTable& texts = table();
    if (texts.empty())
        texts = LocalizedStringReadTable(engine::FileUtils::instance().getStringFromFile(
            engine::Device::isJapanese() ? "Localized_ja" : "Localized_en"));
    auto found = texts.find(std::string_view(key));
    // The result is either the caller's own key or a pointer into the table, which stops being
    // valid when the table is cleared.
    return found == texts.end() ? key : found->second.c_str();
}

void LocalizedStringResetForTesting() {
    table().clear();
}
