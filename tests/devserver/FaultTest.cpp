/*
 * Checks the faults that can be scripted through the admin route: a fixed status and body, a
 * delay, a dropped connection, and how long each lasts. A test queues a fault for an endpoint,
 * sends game requests to it through the base fixture, and compares the altered answers with the
 * ordinary ones that follow. The last test reads the request log, where admin calls count as
 * entries too.
 */
#include <chrono>
#include <fstream>
#include <iterator>
#include <string>

#include "DevServerTest.h"
#include "engine/net/HttpResponse.h"

namespace {

using namespace std::chrono_literals;

class FaultTest : public DevServerTest {
  protected:
    // Returns the status without judging it, so the same helper serves tests that expect 200 and
    // tests that expect a refusal with 400.
    int fault(const nlohmann::json& description) {
        return admin("POST", "/admin/faults", description).status;
    }
};

TEST_F(FaultTest, ScriptedStatusAndBodyAnswerOnceThenTheEndpointAnswersAgain) {
    // No "times" is given, so the fault covers a single request and the second post below gets a
    // real registration.
    ASSERT_EQ(fault({{"endpoint", "users/add/user"},
                     {"status", 500},
                     {"body", R"({"content":{"user_id":"scripted"}})"}}),
              200);
    engine::HttpResponse* scripted = post("users/add/user", "app_name=Runevale&");
    EXPECT_FALSE(scripted->isSucceeded());
    EXPECT_EQ(scripted->getResponseCode(), 500);
    // The client reports failure for a 500 but still hands over its body.
    EXPECT_EQ(json(scripted)["content"]["user_id"], "scripted");

    engine::HttpResponse* normal = post("users/add/user", "app_name=Runevale&");
    EXPECT_TRUE(normal->isSucceeded());
    EXPECT_NE(json(normal)["content"]["user_id"], "scripted");
}

TEST_F(FaultTest, FaultsQueueUpPerEndpointAndCanLastUntilCleared) {
    std::string user = registerUser();
    std::string form = "app_name=Runevale&user_id=" + user + "&";
    // These two faults share one queue: the first answers two requests with 503, the second
    // answers the third request with 200 and plain text, and the fourth request is back to the
    // ordinary answer.
    ASSERT_EQ(fault({{"endpoint", "users/present/check"}, {"status", 503}, {"times", 2}}), 200);
    ASSERT_EQ(fault({{"endpoint", "users/present/check"},
                     {"status", 200},
                     {"body", "not json"},
                     {"content_type", "text/plain"}}),
              200);
    // Zero times means until cleared. It sits on another endpoint and does not affect the queue
    // above.
    ASSERT_EQ(fault({{"endpoint", "users/present/get"}, {"status", 404}, {"times", 0}}), 200);

    EXPECT_EQ(post("users/present/check", form)->getResponseCode(), 503);
    EXPECT_EQ(post("users/present/check", form)->getResponseCode(), 503);
    engine::HttpResponse* third = post("users/present/check", form);
    EXPECT_EQ(third->getResponseCode(), 200);
    EXPECT_EQ(text(third), "not json");
    EXPECT_TRUE(json(post("users/present/check", form)).contains("content"));

    // Three requests show that the fault is not used up; only the DELETE below ends it.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(post("users/present/get", form)->getResponseCode(), 404);
    ASSERT_EQ(admin("DELETE", "/admin/faults").status, 200);
    EXPECT_EQ(post("users/present/get", form)->getResponseCode(), 200);
}

TEST_F(FaultTest, DroppedConnectionGivesNoStatusAndClaimsNothing) {
    std::string user = registerUser();
    ASSERT_EQ(admin("POST", "/admin/push-presents", {{"num", 12}}).status, 200);
    ASSERT_EQ(fault({{"endpoint", "users/present/get"}, {"drop", true}}), 200);

    std::string form = "app_name=Runevale&user_id=" + user + "&";
    engine::HttpResponse* dropped = post("users/present/get", form);
    EXPECT_FALSE(dropped->isSucceeded());
    // No HTTP status was received, so the code is 0 and the error text is the only explanation the
    // client has.
    EXPECT_EQ(dropped->getResponseCode(), 0);
    EXPECT_FALSE(dropped->getErrorText().empty());
    EXPECT_TRUE(dropped->getResponseData().empty());

    // The dropped request never reached the endpoint, so the present is still there.
    EXPECT_EQ(json(post("users/present/get", form))["content"]["present"],
              (nlohmann::json{{"is_gettable", true}, {"num", 12}}));
}

TEST_F(FaultTest, DelayedAnswerStillArrivesWhole) {
    ASSERT_EQ(fault({{"endpoint", "icons"}, {"delay_ms", 100}, {"status", 404}}), 200);
    // The clock starts after the fault is queued, so it measures the request alone. Only the lower
    // bound is checked, so a slow machine cannot fail the test.
    auto started = std::chrono::steady_clock::now();
    engine::HttpResponse* delayed =
        send(engine::HttpMethod::Get, server->getBaseUrl() + "icons/1.png", "", {});
    EXPECT_GE(std::chrono::steady_clock::now() - started, 100ms);
    EXPECT_EQ(delayed->getResponseCode(), 404);

    // With neither status nor body, the fault leaves the answer to the endpoint itself.
    ASSERT_EQ(fault({{"endpoint", "users/add/user"}, {"delay_ms", 100}}), 200);
    engine::HttpResponse* slow = post("users/add/user", "app_name=Runevale&");
    EXPECT_TRUE(slow->isSucceeded()) << "a delay alone keeps the ordinary answer";
    EXPECT_TRUE(json(slow)["content"].contains("user_id"));
}

// One bad value in each line: an endpoint that does not exist, a status of 42, a negative delay, a
// string where a boolean belongs, and no endpoint at all.
TEST_F(FaultTest, UnknownEndpointsAndBadValuesAreRefused) {
    EXPECT_EQ(fault({{"endpoint", "users/nothing"}, {"status", 500}}), 400);
    EXPECT_EQ(fault({{"endpoint", "users/add/user"}, {"status", 42}}), 400);
    EXPECT_EQ(fault({{"endpoint", "users/add/user"}, {"delay_ms", -1}}), 400);
    EXPECT_EQ(fault({{"endpoint", "users/add/user"}, {"drop", "yes"}}), 400);
    EXPECT_EQ(fault({{"status", 500}}), 400);
}

TEST_F(FaultTest, EveryRequestIsOneJsonLineWithTheSecretsMasked) {
    registerUser();
    ASSERT_EQ(fault({{"endpoint", "users/add/user"}, {"drop", true}}), 200);
    post("users/add/user", "app_name=Runevale&");
    send(engine::HttpMethod::Get, server->getBaseUrl() + "no/such/path", "", {});

    std::vector<nlohmann::json> entries = logEntries();
    // The four lines are the registration, the admin call that queues the fault, the dropped
    // request and the unknown path, in the order they were sent.
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0]["endpoint"], "users/add/user");
    EXPECT_EQ(entries[0]["method"], "POST");
    EXPECT_EQ(entries[0]["status"], 200);
    EXPECT_EQ(entries[0]["body"], "app_name=Runevale&");
    // The header stays in the log with its value replaced, so an entry still shows that a key was
    // sent.
    EXPECT_EQ(entries[0]["headers"]["APIKEY"], "***");
    EXPECT_EQ(entries[1]["endpoint"], "admin/faults");
    EXPECT_EQ(entries[1]["headers"][devserver::DevServer::kAdminTokenHeader], "***");
    // Nothing was sent back, so the status is null rather than a number, and the entry names the
    // fault that caused it.
    EXPECT_TRUE(entries[2]["status"].is_null());
    EXPECT_EQ(entries[2]["fault"]["drop"], true);
    EXPECT_EQ(entries[3]["endpoint"], "unknown");
    EXPECT_EQ(entries[3]["status"], 404);

    // The raw text is searched as well, which would also find a secret in a field the checks above
    // do not look at.
    std::ifstream in(stateDir / "requests.log");
    std::string log((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(log.find(kApiKey), std::string::npos);
    EXPECT_EQ(log.find(kAdminToken), std::string::npos);
}

}  // namespace
