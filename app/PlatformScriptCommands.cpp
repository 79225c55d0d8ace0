/*
 * Lets a script play the platform's part, by settling a held purchase in the desktop store or by
 * calling a registered native. Each function returns false and fills the reason when the request
 * cannot be met. On success the caller still has to step a frame for the answer to arrive.
 */
#include "PlatformScriptCommands.h"

#include <memory>
#include <sstream>
#include <vector>

#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/PlatformSignature.h"

bool PlatformScriptCommands::completePurchase(const std::string& outcome, std::string& reason) {
    if (outcome != "success" && outcome != "failure") {
        reason = "store-complete takes success or failure";
        return false;
    }
    // The cast gives null for a transport other than the desktop one; that case shares its reason
    // with a store that holds nothing.
    auto desktop = std::dynamic_pointer_cast<engine::DesktopPlatform>(
        engine::PlatformBridge::instance().getTransport());
    if (!desktop || !desktop->getStore().completeHeld(outcome == "success")) {
        reason = "the sandbox store holds no purchase";
        return false;
    }
    return true;
}

bool PlatformScriptCommands::callNative(const std::string& text, std::string& reason) {
    std::istringstream words(text);
    std::string classPath;
    std::string method;
    words >> classPath >> method;
    const engine::NativeDeclaration* native =
        engine::PlatformBridge::instance().findNative(classPath, method);
    engine::PlatformSignature signature;
    if (!native || !engine::PlatformSignature::parse(native->signature, signature)) {
        reason = "no native " + classPath + " " + method + " is registered";
        return false;
    }
    std::vector<engine::PlatformValue> arguments;
    std::string word;
    while (words >> word) {
        // Checked before the signature is indexed below: with two declared arguments, a third word
        // stops here instead of reading past the end.
        if (arguments.size() == signature.arguments.size()) {
            reason = "too many arguments for " + native->signature;
            return false;
        }
        engine::PlatformValue value;
        if (!engine::PlatformSignature::valueFromText(signature.arguments[arguments.size()], word,
                                                      value)) {
            reason = "'" + word + "' does not fit " + native->signature;
            return false;
        }
        arguments.push_back(std::move(value));
    }
    if (arguments.size() != signature.arguments.size()) {
        reason =
            native->method + " takes " + std::to_string(signature.arguments.size()) + " arguments";
        return false;
    }
    // Reached only once every word fits and the count is right, so a rejected command posts
    // nothing.
    engine::PlatformBridge::postNative(classPath, method, std::move(arguments));
    return true;
}
