/*
 * Drives the game's requests against the fixture's test server and checks both what went out and
 * what the game stored from the answers. A test sets a reply with answer, triggers a request
 * through GameController or the menu, and lets waitNetwork finish before it looks at received or
 * storedUserId. The reply has to be in place before the request, and nothing may be checked before
 * the wait. The last two tests configure no usable server and expect failures to come back without
 * anything being sent.
 */
#include "GameServerTest.h"
#include "data/GameModel.h"
#include "kit/GameConfig.h"
#include "shell/GameController.h"

#include <filesystem>
#include <fstream>

#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/SettingsStore.h"
#include "kit/ZelkNetworking.h"

namespace {

using ServerRequests = GameServerTest;

// Counts what reached the handlers of the game-server requests it sends.
class Probe : public engine::Ref {
  public:
    static Probe* create() {
        auto* probe = new Probe();
        return engine::finishCreate(probe, true);
    }
    // Has the signature that request expects of a callback. A null response is how a request that
    // was never sent is reported, so it is counted apart from the calls.
    void handle(engine::HttpClient*, engine::HttpResponse* response) {
        ++calls;
        nullResponses += response ? 0 : 1;
    }
    int calls = 0;
    int nullResponses = 0;
};

}  // namespace

TEST_F(ServerRequests, AFreshInstallationRegistersOnceAndKeepsTheIssuedId) {
    startMenu();
    waitNetwork();
    std::vector<Received> sent = received("users/add/user");
    ASSERT_EQ(sent.size(), 1u);
    // Bodies are key=value pairs, each closed by an ampersand, the last one too. There is no
    // user_id field yet, because the id is what this request asks for.
    EXPECT_EQ(sent[0].body, "app_name=Runevale&");
    EXPECT_EQ(sent[0].apiKey, kApiKey);
    EXPECT_EQ(storedUserId(), "u1");
    // Reads the file itself rather than the store, so the id is known to be on disk and not just
    // in memory.
    std::ifstream settings(dataDir() / "settings.json");
    EXPECT_EQ(nlohmann::json::parse(settings).value("user_id", ""), "u1");

    // With an id stored this call must send nothing, so the count below stays at the one request
    // of the first start.
    GameController::sharedInstance()->requestAddUser();
    waitNetwork();
    EXPECT_EQ(received("users/add/user").size(), 1u) << "a registered installation asks no more";
}

// A settings file that cannot be read may still hold this player's id: it is kept aside, the
// id it still shows is kept, and no new player is registered in its place.
TEST_F(ServerRequests, ADamagedSettingsFileKeepsItsIdentityAndRegistersNoOther) {
    std::filesystem::create_directories(dataDir());
    // The first text breaks off after a complete user_id, the second inside the key itself.
    // Neither may lead to a registration, although only the first still shows an id.
    for (const char* contents : {"{\n  \"user_id\": \"u7\",\n  \"volu", "{\"user_i\x01garbage"}) {
        SCOPED_TRACE(contents);
        // The temporary stream closes at the end of this statement, so the whole text is in the
        // file before reload reads it.
        std::ofstream(dataDir() / "settings.json", std::ios::trunc) << contents;
        engine::SettingsStore::instance().reload();
        GameController::sharedInstance()->requestAddUser();
        waitNetwork();
        EXPECT_TRUE(received("users/add/user").empty());
    }
    // The last file read was the one without a readable id, so there is nothing to recover.
    EXPECT_EQ(storedUserId(), "");
    // Each damaged file must get a name of its own: if the second copy replaced the first, this
    // would count 1.
    int kept = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir()))
        kept += entry.path().filename().string().rfind("settings.json.corrupt-", 0) == 0 ? 1 : 0;
    EXPECT_EQ(kept, 2);

    // The cut comes after the id's closing quote, so u7 can still be recovered from a file that
    // does not parse.
    std::ofstream(dataDir() / "settings.json", std::ios::trunc) << "{\"user_id\": \"u7\", \"x";
    engine::SettingsStore::instance().reload();
    EXPECT_EQ(storedUserId(), "u7");
}

TEST_F(ServerRequests, RegistrationFailuresStoreNothingAndTheNextStartTriesAgain) {
    // Each answer fails for its own reason, among them a good id under status 500, an error
    // without content, a body that is not JSON, an id with path characters, and one of 33
    // characters, just over the limit of 32.
    const Answer failures[] = {
        {500, R"({"content":{"user_id":"u9"}})"},
        {200, R"({"error_message":"busy"})"},
        {200, "<html>not json</html>", false, "text/html"},
        {200, R"({"content":{"user_id":"../../x"}})"},
        {200, R"({"content":{"user_id":")" + std::string(33, 'a') + R"("}})"},
        {200, "", true},
    };
    GameController* controller = GameController::sharedInstance();
    for (const Answer& failure : failures) {
        answer("users/add/user", failure);
        controller->requestAddUser();
        waitNetwork();
        // The id has to stay empty after each failure, since a stored one would stop the next
        // requestAddUser from sending at all.
        EXPECT_EQ(storedUserId(), "") << failure.body;
    }
    answer("users/add/user", {200, R"({"content":{"user_id":"u2"}})"});
    controller->requestAddUser();
    waitNetwork();
    EXPECT_EQ(storedUserId(), "u2");
    // Six failures and one success make seven requests, so no failure was retried by itself and
    // none blocked the next attempt.
    EXPECT_EQ(received("users/add/user").size(), std::size(failures) + 1);
}

TEST_F(ServerRequests, LaterResponsesReplaceTheStoredIdWithAValidOne) {
    startRegisteredMenu("u1");
    answer("users/present/check",
           {200, R"({"content":{"user_id":"u7","present":{"is_gettable":false}}})"});
    GameController::sharedInstance()->requestPushPresentCheck();
    waitNetwork();
    // An id in an answer to some other request counts too: u7 takes the place of u1.
    EXPECT_EQ(storedUserId(), "u7");
    answer("users/present/check",
           {200, R"({"content":{"user_id":"a&b","present":{"is_gettable":false}}})"});
    GameController::sharedInstance()->requestPushPresentCheck();
    waitNetwork();
    // An ampersand is outside the allowed characters and would split a form field, so a&b is
    // ignored and the earlier u7 stays.
    EXPECT_EQ(storedUserId(), "u7");
}

TEST_F(ServerRequests, FormBodiesArePercentEncodedInTheirOrder) {
    startRegisteredMenu("u1");
    GameController::sharedInstance()->requestSendIdResult("x&user_id=evil");
    waitNetwork();
    std::vector<Received> sent = received("users/invitation/input/user_id");
    ASSERT_EQ(sent.size(), 1u);
    // The ampersand and equals sign of the value arrive as %26 and %3D, so it cannot add a second
    // user_id field. The request's own field comes first, then app_name, then user_id.
    EXPECT_EQ(sent[0].body, "to_user_id=x%26user_id%3Devil&app_name=Runevale&user_id=u1&");

    GameController::sharedInstance()->requestSendIdResult("");
    // The list of received requests keeps growing, so back picks the one just sent. An empty value
    // still sends its key.
    waitNetwork();
    EXPECT_EQ(received("users/invitation/input/user_id").back().body,
              "to_user_id=&app_name=Runevale&user_id=u1&");
}

TEST_F(ServerRequests, TheMenuChecksPresentsAndTheListOnEachVisitButNotOnTheFirstStart) {
    startMenu();
    waitNetwork();
    EXPECT_TRUE(received("users/present/check").empty()) << "the first start is the tutorial";
    EXPECT_TRUE(received("masterdata/app2app/Android").empty());

    // Stands for a later visit. The first start has stored u1 by now, so the body carries it.
    menu()->stateCheck();
    waitNetwork();
    ASSERT_EQ(received("users/present/check").size(), 1u);
    EXPECT_EQ(received("users/present/check")[0].body, "app_name=Runevale&user_id=u1&");
    EXPECT_EQ(received("masterdata/app2app/Android").size(), 1u);
}

TEST_F(ServerRequests, TheLogShowsEachRequestWithTheApiKeyMasked) {
    startRegisteredMenu("u1");
    std::string log = engine::HttpClient::getInstance()->getRequestLogText();
    EXPECT_NE(log.find("http POST " + baseUrl() +
                       "users/present/check headers=[\"APIKEY: ***\"] "
                       "body=\"app_name=Runevale&user_id=u1&\""),
              std::string::npos)
        << log;
    // The entry above shows the mask in its place; this covers the rest of the log, where the key
    // must not turn up either.
    EXPECT_EQ(log.find(kApiKey), std::string::npos);
}

TEST_F(ServerRequests, OfflineNothingIsSentAndTheHandlerHearsNextFrame) {
    // Neither address may be used: one is empty, the other is plain http to a host that is not
    // this machine.
    const std::string refused[] = {"", "http://game.example/"};
    for (const std::string& url : refused) {
        configureServer(url);
        engine::HttpClient::getInstance()->clearRequestLog();
        Probe* probe = Probe::create();
        // Keeps the probe alive over the frame step and the checks; the release at the end of the
        // loop pairs with it.
        probe->retain();
        ZelkNetworking::create()->request("users/present/check", HttpRequestTypePost, nullptr,
                                          probe, &Probe::handle);
        EXPECT_EQ(probe->calls, 0) << "never within the call";
        // A refused request still counts as in flight until its handler has run, so code that
        // waits for the count to reach 0 also waits for the failure.
        EXPECT_EQ(ZelkNetworking::getRequestsInFlight(), 1);
        // One frame is enough to deliver the failure. The handler never runs inside request, so a
        // caller can finish its own work first.
        backend().stepFrames(1);
        EXPECT_EQ(probe->calls, 1) << url;
        EXPECT_EQ(probe->nullResponses, 1) << url;
        EXPECT_EQ(ZelkNetworking::getRequestsInFlight(), 0);
        EXPECT_TRUE(engine::HttpClient::getInstance()->getRequestLog().empty()) << url;
        probe->release();
    }
    EXPECT_TRUE(received().empty());
}

TEST_F(ServerRequests, OfflineTheTreasurePageAnswersAClaimAtOnce) {
    configureServer("");
    // With an id already stored, the menu starts as a registered installation.
    engine::SettingsStore::instance().setStringForKey("user_id", "u1");
    prepareData();
    markTutorialDone();
    GameModel::setPPValue("PushPresent", 20);
    startMenu();
    openTreasure();
    ASSERT_TRUE(tapText("A present for you: 20 jewels!"));
    EXPECT_TRUE(tapText("OK")) << "the failure alert came without a server";
    EXPECT_TRUE(tabEnabled(0));
    // The failed claim leaves the 20 jewels waiting, so the player can claim them again later.
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 20);
    EXPECT_TRUE(received().empty());
}
