// The game server's answers as the game's handlers read them: the first byte picks the
// endpoint, the second the status, the rest is the body. Each handler stores what it pays
// in a real database (in memory, see SideFile) and settings file. The cross-promotion list
// is left out: its answer starts downloads from the addresses it names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "SideFile.h"
#include "data/GameModel.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "shell/GameController.h"

namespace {

using Handler = void (GameController::*)(engine::HttpClient*, engine::HttpResponse*);

const Handler kHandlers[] = {
    &GameController::resposeAddUser,         &GameController::responsePushPresentCheck,
    &GameController::responsePushPresentGet, &GameController::responseSendIdResult,
    &GameController::responsePresentResult,  &GameController::responseImage,
};

// The game's own master data and seed, a store made once, and no server to reach.
bool prepare(const SideFile& folder) {
    engine::setLogSink([](const std::string&) {});
    const std::string config = folder.path() + ".config";
    ::setenv("KAVOSTA_CONFIG", config.c_str(), 1);
    std::ofstream(config) << "{\"serverBaseUrl\": \"\"}";
    engine::FileUtils::instance().setResourceRoot(KAVOSTA_SOURCE_DIR "/Resources");
    engine::FileUtils::instance().setSearchPaths({"HD"});
    return GameModel::checkDatabase();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const SideFile folder("icon.png");
    static const bool ready = prepare(folder);
    if (!ready || size < 2)
        return 0;
    const Handler handler = kHandlers[data[0] % (sizeof kHandlers / sizeof kHandlers[0])];
    engine::HttpRequest* request = engine::HttpRequest::create();
    // The icon's path, or the present id, the request carried.
    request->setTag(handler == &GameController::responseImage ? folder.path() : "7");
    const long status = data[1] % 4 == 0 ? 500 : 200;
    engine::HttpResponse* response =
        engine::HttpResponse::create(request, status, std::vector<char>(data + 2, data + size));
    (GameController::sharedInstance()->*handler)(nullptr, response);
    engine::SettingsStore::instance().reload();
    engine::AutoreleasePool::instance().drain();
    return 0;
}
