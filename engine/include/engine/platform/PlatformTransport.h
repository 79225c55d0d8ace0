#pragma once

#include <string>

#include "engine/platform/PlatformCall.h"

namespace engine {

// A static native method that the platform side calls back.
struct NativeDeclaration {
    std::string classPath;  // below the package root
    std::string method;
    std::string signature;  // JNI type signature, returning void
};

// How platform calls reach the platform side: the JNI transport on phones, the desktop
// platform side elsewhere. Calls are made on the game thread.
class PlatformTransport {
  public:
    virtual ~PlatformTransport() = default;

    // The empty result when the class or the method is not there.
    virtual PlatformResult callStatic(const PlatformCall& call) = 0;
    // Makes the platform side able to call `native`; its calls arrive through
    // PlatformBridge::postNative.
    virtual void declareNative(const NativeDeclaration& native) = 0;
};

}  // namespace engine
