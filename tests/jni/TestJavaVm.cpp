/*
 * Creates the test process's virtual machine once and collects what it prints through a vfprintf
 * hook, so tests can search it for JNI warnings.
 */
#include "TestJavaVm.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <stdexcept>

namespace {

// The machine may print from its own threads, so each access to printed takes this lock.
std::mutex outputMutex;
std::string printed;

jint JNICALL keepOutput(FILE*, const char* format, va_list arguments) {
    char line[4096];
    // Text beyond the buffer is cut at 4095 characters, while the returned size is the full
    // length.
    int size = std::vsnprintf(line, sizeof line, format, arguments);
    std::lock_guard<std::mutex> lock(outputMutex);
    printed += line;
    return size;
}

JavaVM* createVm() {
    // The options keep a pointer into this string, so it must live until the machine is created.
    std::string classPath = std::string("-Djava.class.path=") + KAVOSTA_JNI_CLASSES;
    JavaVMOption options[] = {
        {const_cast<char*>(classPath.c_str()), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        {const_cast<char*>("-Xmx64m"), nullptr},
        {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
        {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)},
    };
    JavaVMInitArgs arguments{};
    arguments.version = JNI_VERSION_1_8;
    arguments.nOptions = sizeof options / sizeof options[0];
    arguments.options = options;
    // An unknown option makes creation fail instead of being dropped silently.
    arguments.ignoreUnrecognized = JNI_FALSE;
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments) != JNI_OK)
        throw std::runtime_error("cannot create the Java virtual machine");
    return vm;
}

}  // namespace

JavaVM* TestJavaVm::vm() {
    // JNI allows one machine per process; the static creates it on the first call.
    static JavaVM* made = createVm();
    return made;
}

JNIEnv* TestJavaVm::env() {
    void* env = nullptr;
    // On a thread not attached to the machine this leaves env null.
    vm()->GetEnv(&env, JNI_VERSION_1_8);
    return static_cast<JNIEnv*>(env);
}

std::string TestJavaVm::output() {
    std::lock_guard<std::mutex> lock(outputMutex);
    return printed;
}
