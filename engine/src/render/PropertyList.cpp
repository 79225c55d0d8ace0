/*
 * Turns the text of an XML property list into a tree of PropertyList values and answers lookups on
 * it. parse loads the XML with pugixml, takes the first element inside <plist> and hands it to
 * readValue, which calls itself for nested values and gives up at the first error, passing that
 * message back up. The lookups scan a dictionary's entries by key. parseNumbers stands apart and
 * pulls floats out of brace-and-comma strings.
 */
#include "PropertyList.h"

#include <pugixml.hpp>

#include <cstdlib>
#include <cstring>

namespace engine {
namespace {

bool readValue(const pugi::xml_node& node, int depth, PropertyList& value, std::string& error) {
    const std::string name = node.name();
    // The top value has depth 0, so containers are accepted at depths 0 to 127. A plain value at
    // depth 128 still reads, since it recurses no further.
    if ((name == "dict" || name == "array") && depth >= PropertyList::kMaxDepth) {
        error = "nested deeper than " + std::to_string(PropertyList::kMaxDepth) + " levels";
        return false;
    }
    if (name == "dict") {
        value.kind = PropertyList::Kind::Dictionary;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            if (child.type() != pugi::node_element)
                continue;
            if (std::strcmp(child.name(), "key") != 0) {
                error = std::string("<").append(child.name()).append("> where a <key> belongs");
                return false;
            }
            std::string key = child.text().get();
            // Moves the loop's own cursor on to the value, so that the for statement then steps
            // past the whole pair instead of taking the value for the next key.
            child = child.next_sibling();
            while (child && child.type() != pugi::node_element)
                child = child.next_sibling();
            if (!child) {
                error = "key \"" + key + "\" has no value";
                return false;
            }
            PropertyList entry;
            if (!readValue(child, depth + 1, entry, error))
                return false;
            value.entries.push_back({std::move(key), std::move(entry)});
        }
        return true;
    }
    if (name == "array") {
        value.kind = PropertyList::Kind::Array;
        for (pugi::xml_node child : node.children()) {
            if (child.type() != pugi::node_element)
                continue;
            PropertyList item;
            if (!readValue(child, depth + 1, item, error))
                return false;
            value.items.push_back(std::move(item));
        }
        return true;
    }
    if (name == "true" || name == "false") {
        value.kind = PropertyList::Kind::Boolean;
        value.text = name;
        return true;
    }
    if (name == "string" || name == "integer" || name == "real" || name == "date" ||
        name == "data") {
        value.kind = PropertyList::Kind::Text;
        value.text = node.text().get();
        return true;
    }
    error = "unknown element <" + name + ">";
    return false;
}

}  // namespace

const PropertyList* PropertyList::find(const std::string& key) const {
    // Scans in file order, so the first of two equal keys wins.
    for (const auto& entry : entries) {
        if (entry.key == key)
            return &entry.value;
    }
    return nullptr;
}

std::string PropertyList::textOf(const std::string& key, const std::string& fallback) const {
    const PropertyList* value = find(key);
    return value ? value->text : fallback;
}

bool PropertyList::boolOf(const std::string& key) const {
    const PropertyList* value = find(key);
    // Takes a number kept as text as well as <true/>: "1" gives true, while "0", "false" and "yes"
    // give false because atoi returns 0 for them.
    return value && (value->text == "true" || std::atoi(value->text.c_str()) != 0);
}

bool PropertyList::parse(const std::string& document, PropertyList& result, std::string& error) {
    pugi::xml_document xml;
    const pugi::xml_parse_result parsed = xml.load_buffer(document.data(), document.size());
    if (!parsed) {
        error = parsed.description();
        return false;
    }
    const pugi::xml_node plist = xml.child("plist");
    if (!plist) {
        error = "no <plist> element";
        return false;
    }
    pugi::xml_node top = plist.first_child();
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    if (!top) {
        error = "empty <plist>";
        return false;
    }
    // readValue appends to entries and items, so anything the caller left in result must go first.
    // If reading fails later, result keeps the part read so far.
    result = PropertyList();
    return readValue(top, 0, result, error);
}

bool parseNumbers(const std::string& text, float* values, int count) {
    int found = 0;
    const char* cursor = text.c_str();
    while (*cursor) {
        if (std::strchr("{}, \t\n", *cursor)) {
            ++cursor;
            continue;
        }
        char* end = nullptr;
        const float number = std::strtof(cursor, &end);
        // Stops before values is written past its end, and on text that strtof cannot read.
        // "{{1,2},{3,4}}" with a count of 4 stores 1, 2, 3, 4; a fifth number fails here.
        if (end == cursor || found == count)
            return false;
        values[found++] = number;
        cursor = end;
    }
    return found == count;
}

}  // namespace engine
