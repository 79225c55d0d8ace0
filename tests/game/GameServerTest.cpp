/*
 * Runs the menu against an HTTP server on loopback and records what the game sends. SetUp fills a
 * table of answers keyed by path, registers the handlers, brings up the server and then points the
 * game's configuration at it. The handlers and the test share answers_ and received_ under mutex_.
 * Tests replace single answers with answer(), let the traffic finish with waitNetwork() and
 * inspect the requests through received().
 */
#include "GameServerTest.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "WaitNetwork.h"
#include "data/GameModel.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Image.h"
#include "engine/platform/SettingsStore.h"
#include "kit/GameConfig.h"

namespace {

// Gets PNG bytes by saving a picture to a temporary file and reading it back. Each pixel takes
// four bytes of value 200, so 80 x 80 needs 25,600; the cast makes the product size_t from the
// first factor on.
std::vector<uint8_t> pngOf(int width, int height) {
    engine::Image image(width, height,
                        std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 200));
    // Tests run in parallel processes: each picture gets a file of its own.
    std::string path = std::filesystem::temp_directory_path() /
                       ("kavosta-icon-" + std::to_string(::getpid()) + "-" + std::to_string(width) +
                        "x" + std::to_string(height) + ".png");
    image.savePng(path);
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in),
                               std::istreambuf_iterator<char>()};
    std::filesystem::remove(path);
    return bytes;
}

}  // namespace

void GameServerTest::SetUp() {
    MenuTest::SetUp();
    // The settings store and the HTTP client are shared instances that outlive a test, so both
    // start over here.
    engine::SettingsStore::instance().reload();
    engine::HttpClient::getInstance()->clearRequestLog();
    // Keys have no leading slash, because the route below captures only what follows it.
    answers_ = {
        {"users/add/user", {200, R"({"content":{"user_id":"u1"}})"}},
        {"users/present/check",
         {200, R"({"content":{"user_id":"u1","present":{"is_gettable":false,"num":0}}})"}},
        {"users/present/get",
         {200, R"({"content":{"user_id":"u1","present":{"is_gettable":true}}})"}},
        {"users/invitation/input/user_id",
         {200,
          R"({"content":{"present":{"present_Num":50,"present_name":"Invitation bonus","present_name_ja":"招待ボーナス"}}})"}},
        {"users/get/treasure_present", {200, R"({"content":{"present_id":7}})"}},
        {"masterdata/app2app/Android", {200, appToAppBody("[]", "[]")}},
    };
    server_.Post(R"(/(.+))", [this](const httplib::Request& request, httplib::Response& response) {
        std::string path = request.matches[1];
        Answer reply;
        {
            // The handler can run on a server thread while the test changes answers. The lock
            // covers only the recording and the copy of the answer, and the reply is then sent
            // from the copy.
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back({path, request.body, request.get_header_value("APIKEY")});
            // A path without an entry gets a default Answer here: status 200 with an empty JSON
            // body.
            reply = answers_[path];
        }
        response.status = reply.status;
        if (reply.drop) {
            // The header promises 1000 bytes, but the provider gives up at once, so the client
            // sees the connection end early.
            response.set_content_provider(1000, reply.contentType,
                                          [](size_t, size_t, httplib::DataSink&) { return false; });
            return;
        }
        response.set_content(reply.body, reply.contentType);
    });
    // The pictures are made once per process. Being static, they can be used in the handler
    // without a capture.
    static const std::vector<uint8_t> icon = pngOf(80, 80);
    static const std::vector<uint8_t> huge = pngOf(1100, 20);
    server_.Get(R"(/icons/(.+)\.png)", [this](const httplib::Request& request,
                                              httplib::Response& response) {
        std::string name = request.matches[1];
        {
            std::lock_guard<std::mutex> lock(mutex_);
            received_.push_back({"icons/" + name, "", ""});
        }
        // Any name but "huge" gets the 80 x 80 picture.
        const std::vector<uint8_t>& png = name == "huge" ? huge : icon;
        response.set_content(reinterpret_cast<const char*>(png.data()), png.size(), "image/png");
    });
    // The loopback server comes after the routes and before baseUrl(), which dereferences it.
    loopback_ = std::make_unique<HttpLoopbackServer>(server_);
    configPath_ = (dataDir().parent_path() / "config.json").string();
    configureServer(baseUrl());
}

void GameServerTest::TearDown() {
    // Open requests are answered while the server still exists. The variable then goes before the
    // reload, so that the configuration no longer comes from this test's file.
    waitNetwork();
    loopback_.reset();
    unsetenv("KAVOSTA_CONFIG");
    GameConfig::instance().reload();
    MenuTest::TearDown();
    engine::SettingsStore::instance().reload();
}

void GameServerTest::configureServer(const std::string& url) {
    std::filesystem::create_directories(std::filesystem::path(configPath_).parent_path());
    // The temporary stream closes with this statement, so the reload below finds the whole file.
    std::ofstream(configPath_) << nlohmann::json{
        {"serverBaseUrl", url},
        {"serverApiKey", kApiKey}}.dump();
    setenv("KAVOSTA_CONFIG", configPath_.c_str(), 1);
    GameConfig::instance().reload();
}

void GameServerTest::answer(const std::string& path, Answer reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    answers_[path] = std::move(reply);
}

// Returns a copy made under the lock, so a test can walk through it while further requests arrive.
std::vector<GameServerTest::Received> GameServerTest::received() {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

// Takes no lock itself: received() does, and locking the same std::mutex twice on one thread is
// not allowed.
std::vector<GameServerTest::Received> GameServerTest::received(const std::string& path) {
    std::vector<Received> matching;
    for (const Received& request : received())
        if (request.path == path)
            matching.push_back(request);
    return matching;
}

void GameServerTest::waitNetwork() {
    ::waitNetwork(backend());
}

void GameServerTest::startRegisteredMenu(const std::string& userId) {
    // The id is stored before the menu starts, so that the visit begins with a registered player.
    engine::SettingsStore::instance().setStringForKey("user_id", userId);
    prepareData();
    markTutorialDone();
    startMenu();
    waitNetwork();
}

void GameServerTest::openTreasure() {
    menu()->swithLayer(layerStateTreasure, 0);
    runSeconds(0.1);
}

// The arguments are spliced in as they are: "[]" twice gives
// {"content":{"user_id":"u1","app2apps":[],"presents":[]}}.
std::string GameServerTest::appToAppBody(const std::string& apps, const std::string& presents) {
    return R"({"content":{"user_id":"u1","app2apps":)" + apps + R"(,"presents":)" + presents + "}}";
}

std::string GameServerTest::iconUrl(const std::string& name) const {
    return loopback_->url("/icons/" + name + ".png");
}

std::string GameServerTest::storedUserId() {
    return engine::SettingsStore::instance().getStringForKey("user_id");
}
