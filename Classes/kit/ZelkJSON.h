#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/base/Ref.h"

namespace engine {
class HttpResponse;
class String;
}  // namespace engine

// A read-only view of one node of a JSON tree whose getters answer with defaults (false,
// 0, an empty string, null) whenever the node or the member is missing or of another kind.
class ZelkJSON : public engine::Ref {
  public:
    enum class Kind { Bool, Number, String, Array, Object };

    // Wraps a node the caller keeps alive for as long as this wrapper and those made from it.
    static ZelkJSON* createWithJson(const nlohmann::json* node);
    // Logs and parses the text (exactly its length, no terminator needed); the wrapper and
    // every wrapper made from it share the parsed tree. No node when the text does not parse.
    static ZelkJSON* createWithChar(std::string_view text);
    // createWithChar of the response's body, exactly its length.
    static ZelkJSON* createWithResponse(const engine::HttpResponse* response);

    // Whether this node, or its member `name`, is of that kind; false when missing.
    bool is(Kind kind) const;
    bool has(const char* name, Kind kind) const;

    bool getBool(const char* name) const;
    int getInt(const char* name) const;
    float getFloat(const char* name) const;
    // An id as text: the decimal digits of an integer (the whole 64-bit range, either sign),
    // or a string as it stands; empty for a fraction, a string holding more than an id may
    // (64 bytes), or anything else, so two ids never read as one.
    std::string getIdText(const char* name) const;
    // Always a new string, empty unless the member is a string.
    engine::String* getString(const char* name) const;
    ZelkJSON* getJSON(const char* name) const;
    // Array elements or object members; 0 for a value or no node.
    int getSize() const;
    // Object members count in the tree's key order.
    ZelkJSON* getJSONAtIndex(int index) const;

  private:
    explicit ZelkJSON(std::shared_ptr<const nlohmann::json> node) : node_(std::move(node)) {}
    bool init() { return true; }
    const nlohmann::json* member(const char* name) const;
    static bool isOfKind(const nlohmann::json* node, Kind kind);
    ZelkJSON* wrap(const nlohmann::json* child) const;

    // Points at the wrapped node and owns the parsed tree it lives in, if this wrapper parsed it.
    std::shared_ptr<const nlohmann::json> node_;
};
