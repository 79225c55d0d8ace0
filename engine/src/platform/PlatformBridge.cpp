/*
 * Carries calls between the engine and a replaceable platform transport. Outgoing calls are
 * logged, checked against their signature and passed to the transport. Incoming ones go through
 * postNative to the main thread queue, and deliverNative then checks them the same way and runs
 * the registered handler. Declared natives are remembered here, so that they can be announced
 * again to a new transport.
 */
#include "engine/platform/PlatformBridge.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/PlatformSignature.h"

namespace engine {

PlatformBridge& PlatformBridge::instance() {
    static PlatformBridge bridge;
    return bridge;
}

PlatformBridge::PlatformBridge() : transport_(std::make_shared<DesktopPlatform>()) {}

PlatformResult PlatformBridge::call(const PlatformCall& call) {
    // Logged before the check, so the call log also contains calls that are refused below.
    callLog_.push_back(call);
    PlatformSignature signature;
    if (!PlatformSignature::parse(call.signature, signature) ||
        !signature.accepts(call.arguments)) {
        log("PlatformBridge: %s.%s not called: its arguments do not match %s",
            call.classPath.c_str(), call.method.c_str(), call.signature.c_str());
        return {};
    }
    return transport_->callStatic(call);
}

void PlatformBridge::setTransport(std::shared_ptr<PlatformTransport> transport) {
    // Null brings back the desktop transport, so transport_ is never empty. A new transport has
    // not heard the earlier declarations, so they are all repeated to it.
    transport_ = transport ? std::move(transport) : std::make_shared<DesktopPlatform>();
    for (const auto& entry : natives_)
        transport_->declareNative(entry.second.declaration);
}

void PlatformBridge::setNativeHandler(const NativeDeclaration& native, NativeHandler handler) {
    // A second registration for the same class path and method replaces the first.
    natives_[{native.classPath, native.method}] = Native{native, std::move(handler)};
    transport_->declareNative(native);
}

const NativeDeclaration* PlatformBridge::findNative(const std::string& classPath,
                                                    const std::string& method) const {
    auto entry = natives_.find({classPath, method});
    return entry == natives_.end() ? nullptr : &entry->second.declaration;
}

void PlatformBridge::postNative(const std::string& classPath, const std::string& method,
                                std::vector<PlatformValue> arguments) {
    // The names and arguments are captured by value because the caller's are gone by the time the
    // queue runs. The handler is looked up only on delivery, so one registered or replaced in the
    // meantime is the one used.
    MainThreadQueue::instance().post([classPath, method, arguments = std::move(arguments)]() {
        PlatformBridge::instance().deliverNative(classPath, method, arguments);
    });
}

void PlatformBridge::deliverNative(const std::string& classPath, const std::string& method,
                                   const std::vector<PlatformValue>& arguments) {
    auto entry = natives_.find({classPath, method});
    PlatformSignature signature;
    if (entry == natives_.end() ||
        !PlatformSignature::parse(entry->second.declaration.signature, signature) ||
        !signature.accepts(arguments)) {
        log("PlatformBridge: dropped a call of %s.%s that has no handler for these arguments",
            classPath.c_str(), method.c_str());
        return;
    }
    // A copy: the handler may replace itself.
    NativeHandler handler = entry->second.handler;
    // A native may be declared with an empty handler; matching calls to it are then ignored
    // without a log line.
    if (handler)
        handler(arguments);
}

std::string PlatformBridge::getCallLogText() const {
    std::string text;
    for (const PlatformCall& call : callLog_)
        text += call.toString() + "\n";
    return text;
}

}  // namespace engine
