/*
 * Wraps nlohmann JSON nodes in reference-counted views. Text is parsed into a tree held by a
 * shared pointer; wrap() makes a view that points at a child but shares ownership of that tree, so
 * a child view may outlive its parent. Named lookups go through member(), which gives null for a
 * missing name or a non-object, and the value getters check the kind before converting, because
 * nlohmann's get throws on a mismatch.
 */
#include "kit/ZelkJSON.h"

#include <algorithm>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/Json.h"

ZelkJSON* ZelkJSON::createWithJson(const nlohmann::json* node) {
    // Aliasing an empty shared pointer gives one that owns nothing, so the caller's node is never
    // deleted here.
    auto* json = new ZelkJSON(
        std::shared_ptr<const nlohmann::json>(std::shared_ptr<const nlohmann::json>(), node));
    return engine::finishCreate(json, json->init());
}

ZelkJSON* ZelkJSON::createWithChar(std::string_view text) {
    std::string copy(text);
    engine::logDebug("%s", copy.c_str());
    std::shared_ptr<nlohmann::json> tree;
    if (std::optional<engine::JsonValue> parsed = engine::Json::parse(copy))
        tree = std::make_shared<nlohmann::json>(std::move(*parsed));
    auto* json = new ZelkJSON(std::move(tree));
    return engine::finishCreate(json, json->init());
}

ZelkJSON* ZelkJSON::createWithResponse(const engine::HttpResponse* response) {
    if (!response)
        return createWithChar(std::string_view());
    const std::vector<char>& body = response->getResponseData();
    return createWithChar(std::string_view(body.data(), body.size()));
}

const nlohmann::json* ZelkJSON::member(const char* name) const {
    if (!node_ || !node_->is_object() || !name)
        return nullptr;
    auto found = node_->find(name);
    return found == node_->end() ? nullptr : &*found;
}

ZelkJSON* ZelkJSON::wrap(const nlohmann::json* child) const {
    if (!child)
        return nullptr;
    auto* json = new ZelkJSON(std::shared_ptr<const nlohmann::json>(node_, child));
    return engine::finishCreate(json, json->init());
}

bool ZelkJSON::isOfKind(const nlohmann::json* node, Kind kind) {
    if (!node)
        return false;
    switch (kind) {
        case Kind::Bool:
            return node->is_boolean();
        case Kind::Number:
            return node->is_number();
        case Kind::String:
            return node->is_string();
        case Kind::Array:
            return node->is_array();
        case Kind::Object:
            return node->is_object();
    }
    return false;
}

bool ZelkJSON::is(Kind kind) const {
    return isOfKind(node_.get(), kind);
}

bool ZelkJSON::has(const char* name, Kind kind) const {
    return isOfKind(member(name), kind);
}

bool ZelkJSON::getBool(const char* name) const {
    const nlohmann::json* value = member(name);
    return value && value->is_boolean() && value->get<bool>();
}

int ZelkJSON::getInt(const char* name) const {
    const nlohmann::json* value = member(name);
    if (!value || !value->is_number())
        return 0;
    // A fraction is dropped; a number beyond the int range reads as the nearest int, so a
    // count of 3000000000 cannot turn negative.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // Tested first because is_number_integer() is also true for unsigned values, and reading
    // 18446744073709551615 as int64_t would give -1 instead of kMax.
    if (value->is_number_unsigned())
        return static_cast<int>(std::min<uint64_t>(value->get<uint64_t>(), kMax));
    if (value->is_number_integer())
        return static_cast<int>(std::clamp<int64_t>(value->get<int64_t>(), kMin, kMax));
    // Clamped before the cast, since casting an out-of-range double to int is undefined: 1e12
    // gives 2147483647 and -2.7 gives -2.
    return static_cast<int>(std::clamp(value->get<double>(), double(kMin), double(kMax)));
}

std::string ZelkJSON::getIdText(const char* name) const {
    constexpr std::size_t kMaxIdBytes = 64;
    const nlohmann::json* value = member(name);
    if (!value)
        return {};
    // Unsigned comes first, as in getInt, so ids above the int64_t maximum keep their digits.
    if (value->is_number_unsigned())
        return std::to_string(value->get<uint64_t>());
    if (value->is_number_integer())
        return std::to_string(value->get<int64_t>());
    // The size is in bytes, not characters, and exactly 64 still passes.
    if (value->is_string() && value->get_ref<const std::string&>().size() <= kMaxIdBytes)
        return value->get<std::string>();
    return {};
}

float ZelkJSON::getFloat(const char* name) const {
    const nlohmann::json* value = member(name);
    return value && value->is_number() ? value->get<float>() : 0.0f;
}

engine::String* ZelkJSON::getString(const char* name) const {
    const nlohmann::json* value = member(name);
    return engine::String::create(value && value->is_string() ? value->get<std::string>()
                                                              : std::string());
}

ZelkJSON* ZelkJSON::getJSON(const char* name) const {
    return wrap(member(name));
}

int ZelkJSON::getSize() const {
    // nlohmann's size() is 1 for a number or a string, so such values are turned away first.
    if (!node_ || !(node_->is_array() || node_->is_object()))
        return 0;
    return static_cast<int>(node_->size());
}

ZelkJSON* ZelkJSON::getJSONAtIndex(int index) const {
    // getSize() is 0 without a node, so this check also keeps a null node_ from being dereferenced
    // below.
    if (index < 0 || index >= getSize())
        return nullptr;
    if (node_->is_array())
        return wrap(&(*node_)[static_cast<size_t>(index)]);
    // Object iterators move one member at a time, so the cost grows with the index. Keys are
    // sorted: in {"b":1,"a":2} index 0 wraps the 2, without its key.
    return wrap(&*std::next(node_->begin(), index));
}
