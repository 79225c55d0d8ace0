#pragma once

#include <jni.h>

#include <string>

// The one Java virtual machine of the test process, made on first use with the test's
// platform classes on its class path and JNI checking on. Its own messages (JNI warnings
// among them) are kept rather than printed.
class TestJavaVm {
  public:
    static constexpr const char* kPackageRoot = "kavostatest";

    static JavaVM* vm();
    static JNIEnv* env();
    // Everything the machine printed so far.
    static std::string output();
};
