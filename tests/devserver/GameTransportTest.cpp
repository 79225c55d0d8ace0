/*
 * Checks that the game ignores answers it should not accept, for the present check and for the
 * sheet loader. Each bad answer is arranged as a fault, requested and awaited, and the stored
 * value is compared with the one from before. A good request belongs to both tests, which shows
 * that the route itself works.
 */
#include <string>

#include "DevServerGameTest.h"
#include "data/GameModel.h"
#include "engine/net/HttpClient.h"
#include "game/NameSheetLoader.h"
#include "shell/GameController.h"

namespace {

using GameTransport = DevServerGameTest;

// The amount equals the real present pushed in the test, so accepting this body would turn the
// stored 12 into 40.
const char* const kGettable =
    R"({"content":{"user_id":"","present":{"is_gettable":true,"num":40}}})";

}  // namespace

TEST_F(GameTransport, ATimeOutARedirectAndAnOversizedBodyChangeNothing) {
    startPlayedMenu();
    admin("POST", "/admin/push-presents", {{"num", 40}});
    // 12 is a marker that no answer contains, so any accepted answer becomes visible.
    GameModel::setPPValue("PushPresent", 12);
    GameController* controller = GameController::sharedInstance();
    engine::HttpClient* client = engine::HttpClient::getInstance();

    // The answer is held back for 400 ms against a limit of 150 ms. The client is shared, so the
    // default limit must be restored before the next step.
    client->setTotalTimeout(std::chrono::milliseconds(150));
    fault("users/present/check", {{"delay_ms", 400}, {"status", 200}, {"body", kGettable}});
    controller->requestPushPresentCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 12) << "timed out";
    client->setTotalTimeout(engine::HttpClient::kDefaultTotalTimeout);

    int checks = requestsTo("users/present/check");
    // The target is the same route, where the real present is waiting. Following the redirect
    // would raise the request count by two and store 40.
    fault("users/present/check", {{"status", 302},
                                  {"body", ""},
                                  {"location", server->getBaseUrl() + "users/present/check"}});
    controller->requestPushPresentCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 12) << "redirected";
    EXPECT_EQ(requestsTo("users/present/check"), checks + 1) << "the redirect is not followed";

    // Spaces after the opening brace leave the JSON valid, so the size is the only reason to
    // reject it. The body exceeds the limit by the length of kGettable.
    std::string padding(engine::HttpClient::kMaxResponseBytes, ' ');
    fault("users/present/check",
          {{"status", 200}, {"body", std::string(kGettable).insert(1, padding)}});
    controller->requestPushPresentCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 12) << "over the cap";

    controller->requestPushPresentCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getPPValue("PushPresent"), 40) << "the same check unhindered";
}

TEST_F(GameTransport, TheSheetLoaderHandsASubclassOnlyAJsonSheet) {
    admin("PUT", "/admin/sheets",
          {{"book_id", "book-1"},
           {"sheet_name", "Enemy & Boss"},
           {"document", nlohmann::json::array({{{"name", "Slime"}}})}});
    NameSheetLoader* loader = NameSheetLoader::create("Enemy & Boss");
    // Holds the loader across both requests; the release at the end gives up this reference.
    loader->retain();
    loader->request();
    waitNetwork();
    EXPECT_EQ(loader->names, std::vector<std::string>{"Slime"});

    // The status is 200, so the loader has to notice from the answer itself that this is no sheet.
    // The names from the first request must remain.
    fault("sheets",
          {{"status", 200}, {"body", "<html>sign in</html>"}, {"content_type", "text/html"}});
    loader->request();
    waitNetwork();
    EXPECT_EQ(loader->names, std::vector<std::string>{"Slime"}) << "not JSON, not handed on";
    EXPECT_EQ(requestsTo("sheets"), 2);
    EXPECT_EQ(requests("sheets")[0]["status"], 200);
    loader->release();
}
