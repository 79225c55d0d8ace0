#pragma once

#include <jni.h>

#include <string>

#include "engine/platform/PlatformTransport.h"

namespace engine {

// Platform calls as JNI static method calls on classes under one package root
// ("game/kavosta" in the phone build). Calls come from the game thread, which the
// transport attaches to the virtual machine when it is not attached yet.
class JniTransport : public PlatformTransport {
  public:
    // `packageRoot` uses slashes and no trailing one: "game/kavosta".
    JniTransport(JavaVM* vm, std::string packageRoot);

    // A missing class or method is a no-op with the empty result; an exception thrown by
    // the platform side is logged and cleared. No exception is left pending.
    PlatformResult callStatic(const PlatformCall& call) override;
    // Registers the native on its class; the native copies its arguments and posts them to
    // the game thread. A missing class or an unsupported signature logs one line.
    void declareNative(const NativeDeclaration& native) override;

    const std::string& getPackageRoot() const { return packageRoot_; }

  private:
    JNIEnv* env();
    std::string qualified(const std::string& classPath) const;

    JavaVM* vm_;
    std::string packageRoot_;
};

}  // namespace engine
