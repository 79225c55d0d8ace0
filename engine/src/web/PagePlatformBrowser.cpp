// Each platform call goes to the page's script (Module.kavostaPlatform in tools/web/pre.js)
// as JSON; it answers {"handled": bool, "result": value}. The result takes the type the
// signature returns.
#include <cstdlib>
#include <string>

#include "engine/platform/Json.h"
#include "engine/platform/PagePlatform.h"

// Carries a platform call over to the page and turns the reply back into a typed value. handle()
// packs the call, frees the returned text once it is parsed, and lets fromJson() check the result
// against the call's signature. A false return means the page did not take the call; true with an
// empty value means it did but gave no result of the expected type.
extern "C" char* kavostaPlatformCall(const char* callJson);

namespace engine {
namespace {

JsonValue toJson(const PlatformValue& value) {
    return std::visit([](const auto& v) { return JsonValue(v); }, value);
}

std::optional<PlatformValue> fromJson(const JsonValue& value, const std::string& signature) {
    // For "(I)Z" this leaves "Z", the JNI code for a boolean.
    const std::string returned = signature.substr(signature.find(')') + 1);
    if (returned == "Z" && value.is_boolean())
        return PlatformValue{value.get<bool>()};
    if (returned == "I" && value.is_number_integer())
        return PlatformValue{value.get<int32_t>()};
    if (returned == "J" && value.is_number_integer())
        return PlatformValue{value.get<int64_t>()};
    // Any number will do for a float, since a page may write 1 for 1.0; the integer types above
    // refuse fractions.
    if (returned == "F" && value.is_number())
        return PlatformValue{value.get<float>()};
    if (returned == "Ljava/lang/String;" && value.is_string())
        return PlatformValue{value.get<std::string>()};
    return std::nullopt;
}

}  // namespace

bool PagePlatform::handle(const PlatformCall& call, PlatformResult& result) {
    JsonValue request = {{"classPath", call.classPath},
                         {"method", call.method},
                         {"signature", call.signature},
                         {"arguments", JsonValue::array()}};
    for (const PlatformValue& argument : call.arguments)
        request["arguments"].push_back(toJson(argument));
    // By default dump() throws on text that is not valid UTF-8; replace substitutes the bad bytes
    // instead.
    char* answerText = kavostaPlatformCall(
        request.dump(-1, ' ', false, JsonValue::error_handler_t::replace).c_str());
    if (!answerText)
        return false;
    // With exceptions off, malformed text yields a discarded value, which fails the is_object()
    // test below.
    const JsonValue answer = JsonValue::parse(answerText, nullptr, false);
    std::free(answerText);
    if (!answer.is_object() || !answer.value("handled", false))
        return false;
    // The caller's result is left untouched until the page has accepted the call.
    result = {};
    if (answer.contains("result"))
        result.value = fromJson(answer["result"], call.signature);
    return true;
}

}  // namespace engine
