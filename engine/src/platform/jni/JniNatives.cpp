/*
 * Supplies C functions for Java natives whose names are known only at run time. Templates generate
 * a numbered set of entry functions for each supported signature. entryFor ties a class and method
 * to a slot and returns the function with that slot's number; when Java calls it, it looks the
 * slot up and posts the arguments through PlatformBridge. Slots are not given back.
 */
#include "JniNatives.h"

#include <array>
#include <mutex>
#include <utility>
#include <vector>

#include "JniStrings.h"
#include "engine/platform/PlatformBridge.h"

namespace engine {
namespace {

// Limits the distinct class and method pairs; each further slot adds one function per shape.
constexpr std::size_t kSlots = 16;

struct Slot {
    std::string classPath;
    std::string method;
};

// Filled on the game thread before the native is registered; read by platform threads.
std::mutex slotsMutex;
std::vector<Slot> slots;

// Without this overload a jboolean would be promoted to int and posted as a number.
PlatformValue fromJava(JNIEnv*, jboolean value) {
    return value == JNI_TRUE;
}

PlatformValue fromJava(JNIEnv*, jint value) {
    return static_cast<int32_t>(value);
}

PlatformValue fromJava(JNIEnv* env, jstring value) {
    return JniStrings::fromJava(env, value);
}

// Has no general body, so a shape using a type without a specialisation does not link.
template <typename T>
const char* javaType();
template <>
const char* javaType<jboolean>() {
    return "Z";
}
template <>
const char* javaType<jint>() {
    return "I";
}
template <>
const char* javaType<jstring>() {
    return "Ljava/lang/String;";
}

// JNI hands a native no data of its own choosing, so the slot number is built into the function as
// Index.
template <std::size_t Index, typename... Args>
void JNICALL nativeEntry(JNIEnv* env, jclass, Args... args) {
    // Converted right here, because a jstring argument is a local reference that ends when this
    // native returns.
    std::vector<PlatformValue> arguments{fromJava(env, args)...};
    Slot slot;
    {
        // The slot is copied under the lock, as a push_back in entryFor may move the elements. The
        // lock is released before posting.
        std::lock_guard<std::mutex> lock(slotsMutex);
        slot = slots[Index];
    }
    PlatformBridge::postNative(slot.classPath, slot.method, std::move(arguments));
}

// entries[i] is the function that serves slot i for this signature.
struct Shape {
    std::string signature;
    std::array<void*, kSlots> entries;
};

template <typename... Args, std::size_t... Indexes>
std::array<void*, kSlots> entries(std::index_sequence<Indexes...>) {
    return {reinterpret_cast<void*>(&nativeEntry<Indexes, Args...>)...};
}

template <typename... Args>
Shape shape() {
    // The fold appends the types in order: jboolean, jstring gives "(ZLjava/lang/String;)V".
    std::string signature = "(";
    ((signature += javaType<Args>()), ...);
    return {signature + ")V", entries<Args...>(std::make_index_sequence<kSlots>())};
}

const std::vector<Shape>& shapes() {
    static const std::vector<Shape> all = {
        shape<jboolean>(),          shape<jint>(),
        shape<jstring>(),           shape<jstring, jstring>(),
        shape<jboolean, jstring>(), shape<jboolean, jstring, jstring, jstring>(),
    };
    return all;
}

}  // namespace

void* JniNatives::entryFor(const std::string& classPath, const std::string& method,
                           const std::string& signature) {
    const Shape* found = nullptr;
    for (const Shape& candidate : shapes()) {
        if (candidate.signature == signature)
            found = &candidate;
    }
    if (!found)
        return nullptr;
    std::lock_guard<std::mutex> lock(slotsMutex);
    // The signature is not part of the key, so one native asked for under two signatures shares a
    // slot.
    std::size_t index = 0;
    while (index < slots.size() &&
           (slots[index].classPath != classPath || slots[index].method != method))
        ++index;
    if (index == slots.size()) {
        if (slots.size() == kSlots)
            return nullptr;
        slots.push_back({classPath, method});
    }
    return found->entries[index];
}

}  // namespace engine
