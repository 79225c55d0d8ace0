#pragma once

#include <string>
#include <vector>

namespace engine {

// A property-list value. Numbers, dates and data keep their text; booleans are
// "true" or "false". Dictionary entries keep the file's order.
struct PropertyList {
    enum class Kind { Text, Boolean, Dictionary, Array };
    // A named struct rather than std::pair: a pair needs its members complete where the
    // vector is declared, and PropertyList is not complete yet there.
    struct Entry;

    // Dictionaries and arrays nested deeper than this are refused as malformed; the reader
    // recurses once per level.
    static constexpr int kMaxDepth = 128;

    Kind kind = Kind::Text;
    std::string text;
    std::vector<Entry> entries;
    std::vector<PropertyList> items;

    // Null when absent or when this is not a dictionary.
    const PropertyList* find(const std::string& key) const;
    // The text of an entry, or `fallback` when absent.
    std::string textOf(const std::string& key, const std::string& fallback = {}) const;
    bool boolOf(const std::string& key) const;

    // The document's top value; false with `error` set when it is not a property list.
    static bool parse(const std::string& document, PropertyList& result, std::string& error);
};

struct PropertyList::Entry {
    std::string key;
    PropertyList value;
};

// "{{x,y},{w,h}}", "{x,y}" and "{w,h}" as written in sheets; false when the count of numbers
// differs.
bool parseNumbers(const std::string& text, float* values, int count);

}  // namespace engine
