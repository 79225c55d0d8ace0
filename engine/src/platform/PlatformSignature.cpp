/*
 * Parses JNI-style method signatures and matches values against them. parse() reads the argument
 * types and the result type one at a time through readType, accepts() compares the types of actual
 * values with the parsed list, and valueFromText() turns text into a value of a requested type.
 */
#include "engine/platform/PlatformSignature.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";

// Reads one type at `text[at]` and moves past it.
bool readType(const std::string& text, std::size_t& at, PlatformType& type) {
    if (at >= text.size())
        return false;
    switch (text[at]) {
        case 'V':
            type = PlatformType::Void;
            break;
        case 'Z':
            type = PlatformType::Boolean;
            break;
        case 'I':
            type = PlatformType::Int;
            break;
        case 'J':
            type = PlatformType::Long;
            break;
        case 'F':
            type = PlatformType::Float;
            break;
        case 'L':
            // String is the only class type recognised. Its whole name is consumed here, so the
            // branch returns without the single-character step at the end.
            if (text.compare(at, std::char_traits<char>::length(kStringType), kStringType) != 0)
                return false;
            type = PlatformType::String;
            at += std::char_traits<char>::length(kStringType);
            return true;
        default:
            return false;
    }
    ++at;
    return true;
}

bool integerFromText(const std::string& text, long long low, long long high, long long& value) {
    if (text.empty())
        return false;
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not clear it on success, so a stale
    // value would reject good numbers.
    errno = 0;
    value = std::strtoll(text.c_str(), &end, 10);
    // The whole text must be consumed: "12x" stops at the x and is refused, and text without
    // digits stops at its start.
    return errno == 0 && *end == '\0' && value >= low && value <= high;
}

}  // namespace

// "(ILjava/lang/String;)V" gives the arguments Int and String and the result Void. After a failure
// the signature may be partly filled, so it must be used only when this returns true.
bool PlatformSignature::parse(const std::string& text, PlatformSignature& signature) {
    signature = PlatformSignature();
    if (text.empty() || text[0] != '(')
        return false;
    std::size_t at = 1;
    while (at < text.size() && text[at] != ')') {
        PlatformType type;
        // Void is valid as a result but not as an argument.
        if (!readType(text, at, type) || type == PlatformType::Void)
            return false;
        signature.arguments.push_back(type);
    }
    if (at >= text.size())
        return false;
    ++at;
    // The second condition refuses anything after the result type, such as "()VI".
    return readType(text, at, signature.result) && at == text.size();
}

PlatformType platformTypeOf(const PlatformValue& value) {
    // Indexed by the variant's active alternative, so the order must match the alternatives of
    // PlatformValue. Adding or moving one there means changing this table.
    constexpr PlatformType kTypes[] = {PlatformType::Boolean, PlatformType::Int, PlatformType::Long,
                                       PlatformType::Float, PlatformType::String};
    return kTypes[value.index()];
}

bool PlatformSignature::accepts(const std::vector<PlatformValue>& values) const {
    if (values.size() != arguments.size())
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Types must match exactly, with no widening: an Int value is refused where the signature
        // has Long.
        if (platformTypeOf(values[i]) != arguments[i])
            return false;
    }
    return true;
}

// The output value is written only on success, so a caller's earlier value survives a refusal.
bool PlatformSignature::valueFromText(PlatformType type, const std::string& text,
                                      PlatformValue& value) {
    long long number = 0;
    switch (type) {
        case PlatformType::Boolean:
            if (text != "true" && text != "false")
                return false;
            value = text == "true";
            return true;
        case PlatformType::Int:
            if (!integerFromText(text, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max(), number))
                return false;
            value = static_cast<int32_t>(number);
            return true;
        case PlatformType::Long:
            if (!integerFromText(text, std::numeric_limits<long long>::min(),
                                 std::numeric_limits<long long>::max(), number))
                return false;
            value = static_cast<int64_t>(number);
            return true;
        case PlatformType::Float: {
            char* end = nullptr;
            float parsed = std::strtof(text.c_str(), &end);
            // Empty text needs its own test, since strtof would stop at the terminator at once and
            // the result would pass as 0.
            if (text.empty() || *end != '\0')
                return false;
            value = parsed;
            return true;
        }
        case PlatformType::String:
            value = text;
            return true;
        case PlatformType::Void:
            return false;
    }
    return false;
}

}  // namespace engine
