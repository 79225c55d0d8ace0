#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Native entry points for the platform side. Each registered native gets a slot, and each
// slot has one C function per supported signature that copies the arguments and posts them
// to the game thread under the native's class path and name.
class JniNatives {
  public:
    // The function for the native, or null when its signature is not supported or the
    // slots are used up. The same native asked for again gets the same slot.
    static void* entryFor(const std::string& classPath, const std::string& method,
                          const std::string& signature);
};

}  // namespace engine
