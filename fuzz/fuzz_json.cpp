// The JSON reader of server responses, asked what the game asks of them.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "kit/ZelkJSON.h"

namespace {

void read(ZelkJSON* json, int depth) {
    // A null node ends the descent, and so does depth: a node leads to at most 14 others (six
    // names and eight items), and only depths 0 to 4 are read, which bounds the work on a deeply
    // nested text.
    if (!json || depth > 4)
        return;
    for (const char* name : {"content", "user_id", "num", "is_gettable", "id", "present"}) {
        // Each name is read as every type, so a value also meets the getters that do not match it.
        json->getBool(name);
        json->getInt(name);
        json->getFloat(name);
        json->getString(name);
        read(json->getJSON(name), depth + 1);
    }
    const int size = json->getSize();
    for (int i = 0; i < size && i < 8; ++i)
        read(json->getJSONAtIndex(i), depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // createWithChar logs every text it reads.
    static const bool quiet = (engine::setLogSink([](const std::string&) {}), true);
    (void)quiet;
    read(ZelkJSON::createWithChar(std::string_view(reinterpret_cast<const char*>(data), size)), 0);
    engine::AutoreleasePool::instance().drain();
    return 0;
}
