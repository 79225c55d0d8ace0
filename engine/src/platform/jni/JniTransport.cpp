/*
 * Calls static Java methods and binds native ones for engine code that names them by class path,
 * method and JNI signature. callStatic checks the arguments against the signature, converts them
 * with toJvalue, runs the method through invoke and turns a thrown exception into a log line and
 * an empty result. declareNative finds a C++ entry point and registers it with the Java class.
 * Both take the thread's JNIEnv from env() and collect their local references in a LocalRefs,
 * which deletes them when the call returns.
 */
#include "engine/platform/jni/JniTransport.h"

#include <vector>

#include "JniNatives.h"
#include "JniStrings.h"
#include "engine/base/Log.h"
#include "engine/platform/PlatformSignature.h"

namespace engine {
namespace {

// Deletes the local references made for one call when it goes out of scope.
class LocalRefs {
  public:
    explicit LocalRefs(JNIEnv* env) : env_(env) {}
    ~LocalRefs() {
        for (jobject ref : refs_)
            env_->DeleteLocalRef(ref);
    }
    // A copy would delete the same references a second time.
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    template <typename T>
    T keep(T ref) {
        // Null is passed through without being stored, so a lookup can be wrapped in keep() and
        // its result tested afterwards.
        if (ref)
            refs_.push_back(ref);
        return ref;
    }

  private:
    JNIEnv* env_;
    std::vector<jobject> refs_;
};

// Fills the member of the jvalue union that fits the value's type. Java reads the member its
// signature calls for, so callStatic matches the arguments to the signature first. False means a
// string could not be made or the value is void.
bool toJvalue(JNIEnv* env, LocalRefs& refs, const PlatformValue& value, jvalue& out) {
    switch (platformTypeOf(value)) {
        case PlatformType::Boolean:
            out.z = std::get<bool>(value) ? JNI_TRUE : JNI_FALSE;
            return true;
        case PlatformType::Int:
            out.i = std::get<int32_t>(value);
            return true;
        case PlatformType::Long:
            out.j = std::get<int64_t>(value);
            return true;
        case PlatformType::Float:
            out.f = std::get<float>(value);
            return true;
        case PlatformType::String:
            out.l = refs.keep(JniStrings::toJava(env, std::get<std::string>(value)));
            return out.l != nullptr;
        case PlatformType::Void:
            break;
    }
    return false;
}

// Picks the JNI call by the declared result type. Nothing comes back both from a void method and
// from a string method that threw, so the caller must check for a pending exception to tell them
// apart.
std::optional<PlatformValue> invoke(JNIEnv* env, LocalRefs& refs, PlatformType result, jclass type,
                                    jmethodID method, const jvalue* arguments) {
    switch (result) {
        case PlatformType::Void:
            env->CallStaticVoidMethodA(type, method, arguments);
            return std::nullopt;
        case PlatformType::Boolean:
            return env->CallStaticBooleanMethodA(type, method, arguments) == JNI_TRUE;
        case PlatformType::Int:
            return static_cast<int32_t>(env->CallStaticIntMethodA(type, method, arguments));
        case PlatformType::Long:
            return static_cast<int64_t>(env->CallStaticLongMethodA(type, method, arguments));
        case PlatformType::Float:
            return env->CallStaticFloatMethodA(type, method, arguments);
        case PlatformType::String: {
            auto* text = refs.keep(
                static_cast<jstring>(env->CallStaticObjectMethodA(type, method, arguments)));
            // Few JNI calls are allowed while an exception is pending, so the string is not read.
            // The exception is left for callStatic to take.
            if (env->ExceptionCheck())
                return std::nullopt;
            return JniStrings::fromJava(env, text);
        }
    }
    return std::nullopt;
}

}  // namespace

JniTransport::JniTransport(JavaVM* vm, std::string packageRoot)
    : vm_(vm), packageRoot_(std::move(packageRoot)) {}

// Asks the VM on each call because a JNIEnv is valid only on its own thread. A thread the VM does
// not know yet is attached first; null means there is no usable environment.
JNIEnv* JniTransport::env() {
    void* env = nullptr;
    jint state = vm_->GetEnv(&env, JNI_VERSION_1_6);
    if (state == JNI_EDETACHED && vm_->AttachCurrentThread(&env, nullptr) != JNI_OK)
        return nullptr;
    return static_cast<JNIEnv*>(env);
}

// With root "org/sample", "ui/Dialog" becomes "org/sample/ui/Dialog"; with no root the path is
// used as it is.
std::string JniTransport::qualified(const std::string& classPath) const {
    return packageRoot_.empty() ? classPath : packageRoot_ + "/" + classPath;
}

PlatformResult JniTransport::callStatic(const PlatformCall& call) {
    PlatformSignature signature;
    JNIEnv* jni = env();
    if (!jni || !PlatformSignature::parse(call.signature, signature) ||
        !signature.accepts(call.arguments))
        return {};
    LocalRefs refs(jni);
    std::string description;
    jclass type = refs.keep(jni->FindClass(qualified(call.classPath).c_str()));
    if (!type) {
        // A failed lookup leaves an exception pending, which must be cleared before this thread
        // makes further JNI calls.
        JniStrings::takeException(jni, description);
        return {};
    }
    jmethodID method = jni->GetStaticMethodID(type, call.method.c_str(), call.signature.c_str());
    if (!method) {
        JniStrings::takeException(jni, description);
        return {};
    }
    std::vector<jvalue> arguments(call.arguments.size());
    for (std::size_t i = 0; i < call.arguments.size(); ++i) {
        if (!toJvalue(jni, refs, call.arguments[i], arguments[i])) {
            log("JniTransport: %s.%s not called: a string could not be made",
                call.classPath.c_str(), call.method.c_str());
            return {};
        }
    }
    std::optional<PlatformValue> value =
        invoke(jni, refs, signature.result, type, method, arguments.data());
    // This must come before the value is used: after a throw, whatever invoke returned has no
    // meaning.
    if (JniStrings::takeException(jni, description)) {
        log("JniTransport: %s.%s threw %s", call.classPath.c_str(), call.method.c_str(),
            description.c_str());
        return {};
    }
    return PlatformResult{value};
}

void JniTransport::declareNative(const NativeDeclaration& native) {
    JNIEnv* jni = env();
    if (!jni)
        return;
    // The entry is looked up by the class path without the package root; the root is added only
    // for FindClass below.
    void* entry = JniNatives::entryFor(native.classPath, native.method, native.signature);
    if (!entry) {
        log("JniTransport: cannot take native %s.%s%s", native.classPath.c_str(),
            native.method.c_str(), native.signature.c_str());
        return;
    }
    LocalRefs refs(jni);
    std::string description;
    jclass type = refs.keep(jni->FindClass(qualified(native.classPath).c_str()));
    if (!type) {
        JniStrings::takeException(jni, description);
        log("JniTransport: no class %s for the native %s", native.classPath.c_str(),
            native.method.c_str());
        return;
    }
    // JNINativeMethod has non-const char pointers, hence the casts. They point into `native`,
    // which outlives the registration call.
    JNINativeMethod method{const_cast<char*>(native.method.c_str()),
                           const_cast<char*>(native.signature.c_str()), entry};
    if (jni->RegisterNatives(type, &method, 1) != JNI_OK) {
        JniStrings::takeException(jni, description);
        log("JniTransport: cannot register %s.%s: %s", native.classPath.c_str(),
            native.method.c_str(), description.c_str());
    }
}

}  // namespace engine
