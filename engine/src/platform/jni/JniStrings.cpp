/*
 * Converts between std::string and Java strings by way of UTF-8 byte arrays, and turns a pending
 * Java exception into text. JNI's own UTF functions use a modified encoding that differs for zero
 * characters and those above U+FFFF, so String's charset methods do the work. The classes and
 * method ids they need are looked up once and shared by all threads. Exceptions raised in a
 * conversion are cleared before it returns.
 */
#include "JniStrings.h"

#include <mutex>

namespace engine {
namespace {

// Global references made once, from whichever attached thread converts first.
struct StringClasses {
    jclass stringClass = nullptr;
    jmethodID fromBytes = nullptr;
    jmethodID getBytes = nullptr;
    jmethodID toString = nullptr;
    jobject utf8 = nullptr;
};

// Uses up the local reference. The global one outlives the current native call and is valid on all
// threads.
jobject globalRef(JNIEnv* env, jobject local) {
    if (!local)
        return nullptr;
    jobject global = env->NewGlobalRef(local);
    env->DeleteLocalRef(local);
    return global;
}

const StringClasses& classes(JNIEnv* env) {
    static StringClasses found;
    static std::once_flag once;
    // Threads arriving during the first lookup wait here until all fields are filled.
    std::call_once(once, [env] {
        found.stringClass = static_cast<jclass>(globalRef(env, env->FindClass("java/lang/String")));
        found.fromBytes =
            env->GetMethodID(found.stringClass, "<init>", "([BLjava/nio/charset/Charset;)V");
        found.getBytes =
            env->GetMethodID(found.stringClass, "getBytes", "(Ljava/nio/charset/Charset;)[B");
        // Looked up on Object, so it serves any throwable; the call still dispatches to the
        // override.
        jclass objectClass = env->FindClass("java/lang/Object");
        found.toString = env->GetMethodID(objectClass, "toString", "()Ljava/lang/String;");
        env->DeleteLocalRef(objectClass);
        jclass charsets = env->FindClass("java/nio/charset/StandardCharsets");
        jfieldID utf8 = env->GetStaticFieldID(charsets, "UTF_8", "Ljava/nio/charset/Charset;");
        found.utf8 = globalRef(env, env->GetStaticObjectField(charsets, utf8));
        env->DeleteLocalRef(charsets);
    });
    return found;
}

}  // namespace

// The caller receives a local reference, or null after a failure.
jstring JniStrings::toJava(JNIEnv* env, const std::string& text) {
    const StringClasses& strings = classes(env);
    jsize size = static_cast<jsize>(text.size());
    jbyteArray bytes = env->NewByteArray(size);
    // Null comes with a pending OutOfMemoryError, which must be cleared before further JNI calls.
    if (!bytes) {
        env->ExceptionClear();
        return nullptr;
    }
    env->SetByteArrayRegion(bytes, 0, size, reinterpret_cast<const jbyte*>(text.data()));
    auto* result = static_cast<jstring>(
        env->NewObject(strings.stringClass, strings.fromBytes, bytes, strings.utf8));
    // Released by hand, because on an attached native thread local references otherwise pile up
    // until it detaches.
    env->DeleteLocalRef(bytes);
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return nullptr;
    }
    return result;
}

// A null string and a failed conversion both give an empty text, the same as an empty Java string.
std::string JniStrings::fromJava(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    const StringClasses& strings = classes(env);
    auto* bytes =
        static_cast<jbyteArray>(env->CallObjectMethod(text, strings.getBytes, strings.utf8));
    if (env->ExceptionCheck() || !bytes) {
        env->ExceptionClear();
        return {};
    }
    // The length counts UTF-8 bytes, not characters: a lone é takes two.
    std::string result(static_cast<std::size_t>(env->GetArrayLength(bytes)), '\0');
    env->GetByteArrayRegion(bytes, 0, static_cast<jsize>(result.size()),
                            reinterpret_cast<jbyte*>(result.data()));
    env->DeleteLocalRef(bytes);
    return result;
}

// With no exception pending, description keeps its old value.
bool JniStrings::takeException(JNIEnv* env, std::string& description) {
    jthrowable thrown = env->ExceptionOccurred();
    if (!thrown)
        return false;
    // Must come before toString, as Java methods may not be called while an exception is pending.
    env->ExceptionClear();
    auto* text = static_cast<jstring>(env->CallObjectMethod(thrown, classes(env).toString));
    // toString can throw as well; that second exception is dropped for a fixed text.
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        description = "an exception";
    } else {
        description = fromJava(env, text);
    }
    // toString may return null, which fromJava has turned into an empty description.
    if (text)
        env->DeleteLocalRef(text);
    env->DeleteLocalRef(thrown);
    return true;
}

}  // namespace engine
