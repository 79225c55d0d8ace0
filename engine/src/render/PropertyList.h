#pragma once

#include <string>
#include <utility>
#include <vector>

namespace engine {

// A property-list value. Numbers, dates and data keep their text; booleans are
// "true" or "false". Dictionary entries keep the file's order.
struct PropertyList {
    enum class Kind { Text, Boolean, Dictionary, Array };

    Kind kind = Kind::Text;
    std::string text;
    std::vector<std::pair<std::string, PropertyList>> entries;
    std::vector<PropertyList> items;

    // Null when absent or when this is not a dictionary.
    const PropertyList* find(const std::string& key) const;
    // The text of an entry, or `fallback` when absent.
    std::string textOf(const std::string& key, const std::string& fallback = {}) const;
    bool boolOf(const std::string& key) const;

    // The document's top value; false with `error` set when it is not a property list.
    static bool parse(const std::string& document, PropertyList& result, std::string& error);
};

// "{{x,y},{w,h}}", "{x,y}" and "{w,h}" as written in sheets; false when the count of numbers
// differs.
bool parseNumbers(const std::string& text, float* values, int count);

}  // namespace engine
