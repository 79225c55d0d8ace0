/*
 * Runs the game's menu against an in-process HTTPS server that each test starts afresh. Set-up
 * starts the server, writes its address into a configuration file and reloads GameConfig from it,
 * so all of this must happen before a test launches the menu. From then on a test works from two
 * sides: it taps the menu, whose requests travel through the game's own HTTP client, and it stages
 * or reads the server's state through a separate admin client. Answers arrive asynchronously, so a
 * test calls waitNetwork between an action that sends a request and the check of its effect.
 */
#include "DevServerGameTest.h"

#include <cstdlib>
#include <fstream>

#include "data/GameModel.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Image.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/WidgetLookup.h"
#include "game/WaitNetwork.h"
#include "kit/GameConfig.h"

namespace {

// Fills every channel byte with 180 (a 2 by 3 image takes 2 * 3 * 4 = 24 bytes) and goes through a
// file because savePng writes to a path. The scratch file stays behind and the next call
// overwrites it.
std::string pngOf(int width, int height, const std::filesystem::path& scratch) {
    engine::Image image(width, height,
                        std::vector<uint8_t>(static_cast<size_t>(width) * height * 4, 180));
    image.savePng(scratch.string());
    std::ifstream in(scratch, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void DevServerGameTest::SetUp() {
    MenuTest::SetUp();
    // The store is a singleton that outlives the test, so it is read again after the base set-up
    // here and after the base tear-down below.
    engine::SettingsStore::instance().reload();
    engine::HttpClient::getInstance()->clearRequestLog();
    stateDir_ = dataDir().parent_path() / "devserver";
    server = std::make_unique<devserver::DevServer>(
        devserver::DevServer::Config{stateDir_.string(), kApiKey, kAdminToken, false});
    // Port 0 lets the system pick a free port, so the address can be asked for only after this
    // call.
    server->start(0);
    nlohmann::json address = server->getAddress();
    std::filesystem::path config = dataDir().parent_path() / "config.json";
    // The stream is a temporary, so the file is flushed and closed when this statement ends,
    // before the reload below reads it.
    std::ofstream(config) << nlohmann::json{
        {"serverBaseUrl", server->getBaseUrl()},
        {"serverApiKey", kApiKey},
        {"serverCaFile", server->getCaFile()},
        {"sheetServiceEndpoint", address["sheetServiceEndpoint"]},
        {"sheetBookId",
         "book-1"}}.dump();
    setenv("KAVOSTA_CONFIG", config.c_str(), 1);
    GameConfig::instance().reload();
}

void DevServerGameTest::TearDown() {
    // Open requests are answered while the server still exists; only then is the client shut down
    // and given back its default settings for the next test.
    waitNetwork();
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->shutdown();
    client->setCaFile("");
    client->setConnectTimeout(engine::HttpClient::kDefaultConnectTimeout);
    client->setTotalTimeout(engine::HttpClient::kDefaultTotalTimeout);
    client->clearRequestLog();
    // Runs what the client has left for the main thread before the server and the base fixture go
    // away.
    engine::MainThreadQueue::instance().drain();
    server.reset();
    // The variable must be gone before the reload, or GameConfig would keep pointing at this
    // test's server.
    unsetenv("KAVOSTA_CONFIG");
    GameConfig::instance().reload();
    MenuTest::TearDown();
    engine::SettingsStore::instance().reload();
}

// Expects status 200, so it suits staging and reading but not requests meant to be refused. The
// check is not fatal: the reply is returned even when it fails.
DevServerClient::Reply DevServerGameTest::admin(const std::string& method, const std::string& path,
                                                const nlohmann::json& body) {
    DevServerClient client(server->getAddress()["port"].get<int>(), server->getCaFile(),
                           kAdminToken);
    DevServerClient::Reply reply = client.admin(method, path, body);
    EXPECT_EQ(reply.status, 200) << method << " " << path << " " << reply.body.dump();
    return reply;
}

// The description is a copy, so the endpoint can be added to it: fault("icons", {{"status", 404}})
// posts both keys in one object.
void DevServerGameTest::fault(const std::string& endpoint, nlohmann::json description) {
    description["endpoint"] = endpoint;
    admin("POST", "/admin/faults", description);
}

std::string DevServerGameTest::otherUser() {
    DevServerClient client(server->getAddress()["port"].get<int>(), server->getCaFile(),
                           kAdminToken);
    std::string id = client.registerUser(kApiKey);
    EXPECT_FALSE(id.empty());
    return id;
}

// The app is created first because the icon upload needs the id from that reply. A reply object
// without an id gives 0.
std::int64_t DevServerGameTest::addApp(const std::string& name, const std::string& package,
                                       int presentNum, int iconWidth, int iconHeight) {
    DevServerClient::Reply added =
        admin("POST", "/admin/apps",
              {{"app_name", name}, {"package_name", package}, {"present_num", presentNum}});
    std::int64_t id = added.body.value("id", 0);
    DevServerClient client(server->getAddress()["port"].get<int>(), server->getCaFile(),
                           kAdminToken);
    EXPECT_EQ(client.putIcon(id, pngOf(iconWidth, iconHeight, stateDir_ / "upload.png")).status,
              200);
    return id;
}

std::vector<nlohmann::json> DevServerGameTest::requests(const std::string& endpoint) const {
    std::vector<nlohmann::json> entries;
    std::ifstream in(stateDir_ / "requests.log");
    for (std::string line; std::getline(in, line);) {
        // With exceptions off, a line that is not valid JSON becomes a discarded value, which
        // is_object turns away. A log that does not exist gives an empty list.
        nlohmann::json entry = nlohmann::json::parse(line, nullptr, false);
        if (entry.is_object() && entry.value("endpoint", "") == endpoint)
            entries.push_back(entry);
    }
    return entries;
}

// The member hides the free function of the same name, hence the leading colons in the call.
void DevServerGameTest::waitNetwork() {
    ::waitNetwork(backend());
}

void DevServerGameTest::startFreshMenu() {
    startMenu();
    waitNetwork();
}

// The tutorial is marked done before the launch. The first wait settles the requests from
// preparing the data, the second those the menu sends.
void DevServerGameTest::startPlayedMenu() {
    prepareData();
    waitNetwork();
    markTutorialDone();
    startMenu();
    waitNetwork();
}

void DevServerGameTest::openTreasure() {
    menu()->swithLayer(layerStateTreasure, 0);
    runSeconds(0.1);
}

bool DevServerGameTest::shows(const std::string& text) {
    return engine::WidgetLookup::menuItemWithText(engine::Director::instance().getRunningScene(),
                                                  text) != nullptr;
}

// A failed ASSERT here leaves only this helper, and the calling test goes on. The alert that
// follows the answer stays open for the caller to close.
void DevServerGameTest::sendInvitation(const std::string& id) {
    ASSERT_TRUE(tapText("Enter a friend's ID"));
    // The box is looked up only after the tap above, which opens the entry.
    engine::EditBox* box =
        engine::WidgetLookup::editBoxForTyping(engine::Director::instance().getRunningScene());
    ASSERT_NE(box, nullptr);
    box->setText(id);
    ASSERT_TRUE(tapText("Send"));
    waitNetwork();
}

std::string DevServerGameTest::storedUserId() {
    return engine::SettingsStore::instance().getStringForKey("user_id");
}

int64_t DevServerGameTest::jewels() {
    return GameModel::getPPValue("Jewel");
}
