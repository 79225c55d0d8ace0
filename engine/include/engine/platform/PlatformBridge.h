#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/PlatformTransport.h"

namespace engine {

using NativeHandler = std::function<void(const std::vector<PlatformValue>& arguments)>;

// The one way to the platform side. Every call is recorded in the call log, whichever
// transport carries it; callbacks from the platform side are queued onto the game thread
// and handed to the handler registered for them.
class PlatformBridge {
  public:
    static PlatformBridge& instance();

    // Records the call, then makes it. Arguments that do not match the signature make no
    // call (one log line) and give the empty result.
    PlatformResult call(const PlatformCall& call);

    // The transport in use; until one is set, a DesktopPlatform with default settings.
    // Declared natives are declared again to a new transport.
    void setTransport(std::shared_ptr<PlatformTransport> transport);
    std::shared_ptr<PlatformTransport> getTransport() const { return transport_; }

    // `handler` runs on the game thread for each call of the native; a second handler for
    // the same native replaces the first.
    void setNativeHandler(const NativeDeclaration& native, NativeHandler handler);
    // The declaration of a registered native, or null.
    const NativeDeclaration* findNative(const std::string& classPath,
                                        const std::string& method) const;
    // From any thread, with arguments already copied out of the platform's objects: queues
    // the native's handler for the next frame. A native without a handler is dropped then,
    // with one log line.
    static void postNative(const std::string& classPath, const std::string& method,
                           std::vector<PlatformValue> arguments);

    const std::vector<PlatformCall>& getCallLog() const { return callLog_; }
    // One line per call, each ending in a newline.
    std::string getCallLogText() const;
    void clearCallLog() { callLog_.clear(); }

  private:
    PlatformBridge();
    void deliverNative(const std::string& classPath, const std::string& method,
                       const std::vector<PlatformValue>& arguments);

    struct Native {
        NativeDeclaration declaration;
        NativeHandler handler;
    };
    std::shared_ptr<PlatformTransport> transport_;
    std::map<std::pair<std::string, std::string>, Native> natives_;
    std::vector<PlatformCall> callLog_;
};

}  // namespace engine
