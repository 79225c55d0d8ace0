#pragma once

#include <jni.h>

#include <string>

namespace engine {

// Strings across JNI as UTF-8 bytes both ways, so characters outside the Basic Multilingual
// Plane survive (the modified-UTF-8 calls would split them). The caller owns the returned
// local references.
class JniStrings {
  public:
    // Null (with the exception cleared) when the string cannot be made.
    static jstring toJava(JNIEnv* env, const std::string& text);
    // Empty for a null reference.
    static std::string fromJava(JNIEnv* env, jstring text);
    // Clears a pending exception; true, with `description` set to its text, if there was one.
    static bool takeException(JNIEnv* env, std::string& description);
};

}  // namespace engine
