/*
 * Plays both the game and the administrator against a running development server over HTTP, and
 * checks the status codes and JSON that come back. A test typically sets the scene through admin,
 * sends form bodies with post as the game would, then reads the admin state to confirm what the
 * server recorded. Where the headers themselves matter, send is used with the header list spelled
 * out. State builds up from request to request within a test, so the order of calls and the
 * expected counts depend on each other.
 */
#include <string>

#include "DevServerTest.h"
#include "Identifiers.h"
#include "engine/net/HttpResponse.h"

namespace {

using engine::HttpMethod;

class GameEndpointsTest : public DevServerTest {
  protected:
    // Asks the server again on each call, so JSON kept from an earlier call does not show later
    // changes. The status is dropped; only the body comes back.
    nlohmann::json state() { return admin("GET", "/admin/state").body; }
};

TEST_F(GameEndpointsTest, GameRoutesNeedTheApiKeyAndTheDownloadsDoNot) {
    struct Case {
        const char* why;
        std::vector<std::string> headers;
        long status;
    };
    // The four rows send the same form, so the header alone decides the outcome. substr(1) drops
    // the first character of the key, which would catch a comparison that is content with a
    // matching tail.
    const Case cases[] = {
        {"no key", {}, 401},
        {"wrong key", {"APIKEY: wrong"}, 401},
        {"key one character short",
         {std::string("APIKEY: ") + std::string(kApiKey).substr(1)},
         401},
        {"the key", {std::string("APIKEY: ") + kApiKey}, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        engine::HttpResponse* response =
            send(HttpMethod::Post, server->getBaseUrl() + "users/add/user", "app_name=Runevale&",
                 c.headers);
        // ASSERT and not EXPECT, because the following lines dereference the pointer.
        ASSERT_NE(response, nullptr);
        EXPECT_EQ(response->getResponseCode(), c.status);
        if (c.status == 401) {
            EXPECT_FALSE(json(response).value("error_message", "").empty());
        }
    }
    // Four requests went out and three got a 401, so exactly one user may exist.
    EXPECT_EQ(state()["users"].size(), 1u) << "refused requests register nobody";

    // The API key opens no admin route.
    engine::HttpResponse* adminWithKey = send(HttpMethod::Get, server->getBaseUrl() + "admin/state",
                                              "", {std::string("APIKEY: ") + kApiKey});
    EXPECT_EQ(adminWithKey->getResponseCode(), 401);
    // The sheet download is keyless; a missing sheet is a 404, not a 401.
    engine::HttpResponse* sheet =
        send(HttpMethod::Get, server->getBaseUrl() + "sheets?book_id=b&sheet_name=s", "", {});
    EXPECT_EQ(sheet->getResponseCode(), 404);
}

TEST_F(GameEndpointsTest, RegistrationIssuesAShortIdAndKeepsIt) {
    std::string first = registerUser();
    std::string second = registerUser();
    // The id is printed on failure, since it is generated by the server and differs from run to
    // run.
    EXPECT_TRUE(devserver::isValidUserId(first)) << first;
    EXPECT_LE(first.size(), 8u) << "must fit the game's 8-character invitation field";
    EXPECT_NE(first, second);

    // An installation that sends its id again keeps it; an unknown one gets a new id.
    engine::HttpResponse* again =
        post("users/add/user", "app_name=Runevale&user_id=" + first + "&");
    EXPECT_EQ(json(again)["content"]["user_id"], first);
    engine::HttpResponse* stranger = post("users/add/user", "app_name=Runevale&user_id=nobody&");
    EXPECT_NE(json(stranger)["content"]["user_id"], "nobody");

    // The state survives a restart on the same folder.
    stopServer();
    startServer();
    nlohmann::json users = state()["users"];
    // Two plain registrations, one repeat that adds nobody and one stranger who receives a new id
    // make three. The check is an ASSERT because users[0] is read next.
    ASSERT_EQ(users.size(), 3u);
    EXPECT_EQ(users[0]["app_name"], "Runevale");
    // This route answers 400 for an unknown user_id, so success shows that the id itself came
    // through the restart and not merely the number of users.
    engine::HttpResponse* check =
        post("users/present/check", "app_name=Runevale&user_id=" + first + "&");
    EXPECT_TRUE(check->isSucceeded()) << text(check);
}

TEST_F(GameEndpointsTest, MalformedOrIncompleteRequestsAreRefused) {
    struct Case {
        const char* path;
        std::string body;
    };
    // The rows are an empty form, an escape whose digits are not hexadecimal (%zz), a missing
    // user_id, an id that was not issued, and a%26b, which decodes to a&b and is no valid id. The
    // last row shows that the list route also refuses an unknown id, although it accepts a form
    // with no id at all.
    const Case cases[] = {
        {"users/add/user", ""},
        {"users/add/user", "app_name=Run%zzvale&"},
        {"users/present/check", "app_name=Runevale&"},
        {"users/present/check", "app_name=Runevale&user_id=unknown&"},
        {"users/present/get", "app_name=Runevale&user_id=a%26b&"},
        {"masterdata/app2app/Android", "app_name=Runevale&user_id=unknown&"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " " + c.body);
        engine::HttpResponse* response = post(c.path, c.body);
        EXPECT_EQ(response->getResponseCode(), 400);
        nlohmann::json body = json(response);
        // A refusal has messages in both languages and no content, so the presence of content
        // tells a client that the request was granted. value throws when the body is not a JSON
        // object, which fails the test as well.
        EXPECT_FALSE(body.contains("content"));
        EXPECT_FALSE(body.value("error_message", "").empty());
        EXPECT_FALSE(body.value("error_message_ja", "").empty());
    }
}

TEST_F(GameEndpointsTest, PushPresentIsReportedUntilItIsClaimedOnce) {
    std::string user = registerUser();
    std::string other = registerUser();
    std::string form = "app_name=Runevale&user_id=" + user + "&";
    // Each call sends a new request. The auto return type copies the content out of the temporary
    // JSON; returning a reference would leave it dangling.
    auto present = [&](const char* path) { return json(post(path, form))["content"]; };

    nlohmann::json none = present("users/present/check");
    EXPECT_EQ(none["user_id"], user);
    EXPECT_EQ(none["present"], (nlohmann::json{{"is_gettable", false}, {"num", 0}}));

    // The first present names no user and the second names the other one. Amounts of 30 and 7 keep
    // them apart: a wrong 7 or a sum of 37 would show up in the checks below.
    ASSERT_EQ(admin("POST", "/admin/push-presents", {{"num", 30}}).status, 200);
    ASSERT_EQ(admin("POST", "/admin/push-presents", {{"num", 7}, {"user_id", other}}).status, 200);
    // Checking twice claims nothing.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(present("users/present/check")["present"],
                  (nlohmann::json{{"is_gettable", true}, {"num", 30}}));

    nlohmann::json claimed = present("users/present/get");
    EXPECT_EQ(claimed["user_id"], user);
    EXPECT_EQ(claimed["present"], (nlohmann::json{{"is_gettable", true}, {"num", 30}}));
    // The second claim is still answered with content, whose is_gettable is false. It is not an
    // error response, unlike a repeated claim of a listed present.
    EXPECT_EQ(present("users/present/get")["present"]["is_gettable"], false);
    EXPECT_EQ(present("users/present/check")["present"]["is_gettable"], false)
        << "the other user's present is not this user's";

    nlohmann::json pushes = state()["push_presents"];
    // json::array forces a list, so the comparison is with a one-element array and not with a bare
    // string.
    EXPECT_EQ(pushes[0]["claimed_by"], nlohmann::json::array({user}));
    EXPECT_EQ(pushes[1]["claimed_by"], nlohmann::json::array());
}

TEST_F(GameEndpointsTest, InvitationPaysOnceAndRefusesWithAMessage) {
    std::string inviter = registerUser();
    std::string invitee = registerUser();
    ASSERT_EQ(admin("PUT", "/admin/invitation-reward",
                    {{"num", 15}, {"name", "Friend's gift"}, {"name_ja", "友達の贈り物"}})
                  .status,
              200);

    struct Refusal {
        const char* why;
        std::string toUserId;
        std::string userId;
    };
    // The accepted invitation further down uses the same invitee, so a refusal that used up the
    // player's single invitation would make that later step fail. The id a%26b%3Dc decodes to
    // a&b=c, which checks that separators inside a value do not become fields of their own.
    const Refusal refusals[] = {
        {"empty id", "", invitee},
        {"unknown id", "zzzzzzzz", invitee},
        {"id with a separator", "a%26b%3Dc", invitee},
        {"own id", invitee, invitee},
        {"caller not registered", inviter, ""},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        engine::HttpResponse* response =
            post("users/invitation/input/user_id",
                 "to_user_id=" + r.toUserId + "&app_name=Runevale&user_id=" + r.userId + "&");
        EXPECT_EQ(response->getResponseCode(), 400);
        nlohmann::json body = json(response);
        EXPECT_FALSE(body.contains("content"));
        EXPECT_FALSE(body.value("error_message", "").empty());
        EXPECT_FALSE(body.value("error_message_ja", "").empty());
    }

    // Every byte percent-encoded still names the inviter.
    std::string encoded;
    for (char c : inviter) {
        // Four bytes hold the percent sign, two hex digits and the terminator: the letter k, 0x6B,
        // becomes %6B. The cast to unsigned char keeps a negative char from being widened to
        // FFFFFFxx, which would not fit.
        char hex[4];
        std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
        encoded += hex;
    }
    std::string form = "to_user_id=" + encoded + "&app_name=Runevale&user_id=" + invitee + "&";
    engine::HttpResponse* accepted = post("users/invitation/input/user_id", form);
    ASSERT_TRUE(accepted->isSucceeded()) << text(accepted);
    // The keys are compared exactly, including the capital N in present_Num. The values are those
    // set through the admin route above.
    EXPECT_EQ(json(accepted)["content"]["present"],
              (nlohmann::json{{"present_Num", 15},
                              {"present_name", "Friend's gift"},
                              {"present_name_ja", "友達の贈り物"}}));

    // The identical form is sent a second time. An invitee can be rewarded once, so it is now
    // refused.
    engine::HttpResponse* again = post("users/invitation/input/user_id", form);
    EXPECT_EQ(again->getResponseCode(), 400);
    EXPECT_FALSE(json(again).contains("content"));
    // One entry in total proves that neither the five refusals nor the repeat left a record
    // behind.
    EXPECT_EQ(state()["invitations"],
              nlohmann::json::array({{{"invitee", invitee}, {"inviter", inviter}, {"num", 15}}}));
}

TEST_F(GameEndpointsTest, ServerPresentsAreListedAndEachPaysOncePerUser) {
    std::string user = registerUser();
    std::string other = registerUser();
    nlohmann::json added =
        admin("POST", "/admin/presents",
              {{"name", "Captain's chest"}, {"name_ja", "船長'の宝箱"}, {"num", 25}, {"type", 2}})
            .body;
    // The id is taken from the server's answer, so the claim below does not rely on how ids are
    // numbered. The conversion throws if present_id is missing or not a number.
    std::int64_t id = added["present_id"];
    ASSERT_EQ(
        admin("POST", "/admin/presents", {{"name", "Second"}, {"name_ja", "二つ目"}, {"num", 3}})
            .status,
        200);
    // Fetches the list for one user, which makes it possible to compare what two users see after
    // one of them has claimed.
    auto list = [&](const std::string& who) {
        return json(post("masterdata/app2app/Android", "app_name=Runevale&user_id=" + who + "&"));
    };

    nlohmann::json listed = list(user)["content"]["presents"];
    // Stops here on a wrong size, because the next check indexes into the list and expects the
    // present added first at position 0.
    ASSERT_EQ(listed.size(), 2u);
    // The apostrophe goes out as it was stored; the game converts it.
    EXPECT_EQ(listed[0], (nlohmann::json{{"present_id", id},
                                         {"present_name", "Captain's chest"},
                                         {"present_name_ja", "船長'の宝箱"},
                                         {"present_num", 25},
                                         {"present_type", 2}}));

    std::string claim =
        "present_id=" + std::to_string(id) + "&app_name=Runevale&user_id=" + user + "&";
    engine::HttpResponse* paid = post("users/get/treasure_present", claim);
    EXPECT_TRUE(paid->isSucceeded()) << text(paid);
    EXPECT_TRUE(json(paid).contains("content"));

    // The rows are the claim that was just paid, an id that does not exist, a number with a
    // trailing letter, and a form without present_id. They must run after the paid claim, or the
    // first row would succeed.
    const std::string refused[] = {
        claim,
        "present_id=999&app_name=Runevale&user_id=" + user + "&",
        "present_id=1x&app_name=Runevale&user_id=" + user + "&",
        "app_name=Runevale&user_id=" + user + "&",
    };
    for (const std::string& body : refused) {
        SCOPED_TRACE(body);
        engine::HttpResponse* response = post("users/get/treasure_present", body);
        EXPECT_EQ(response->getResponseCode(), 400);
        EXPECT_FALSE(json(response).value("error_message", "").empty());
        EXPECT_FALSE(json(response).value("error_message_ja", "").empty());
    }

    // Claims are kept per user: two presents less the one claimed leaves one for this user, while
    // the other still sees both.
    EXPECT_EQ(list(user)["content"]["presents"].size(), 1u);
    EXPECT_EQ(list(other)["content"]["presents"].size(), 2u);
}

TEST_F(GameEndpointsTest, CrossPromotionListsAppsWhoseIconsDownload) {
    nlohmann::json first = admin("POST", "/admin/apps",
                                 {{"app_name", "StarFarm"},
                                  {"app_name_ja", "スターファーム"},
                                  {"package_name", "game.starfarm"},
                                  {"app_id", "1234567"},
                                  {"present_num", 5}})
                               .body;
    ASSERT_EQ(admin("POST", "/admin/apps",
                    {{"app_name", "Elsewhere"},
                     {"package_name", "game.elsewhere"},
                     {"present_num", 3},
                     {"icon_url", "http://example.invalid/icon.png"}})
                  .status,
              200);
    // The app name alone makes a duplicate, since the package name and the amount differ from the
    // first entry. The list below must therefore still hold two apps.
    EXPECT_EQ(admin("POST", "/admin/apps",
                    {{"app_name", "StarFarm"}, {"package_name", "x"}, {"present_num", 1}})
                  .status,
              409);
    // The length is given because the data contains zero bytes. Without it the string would end
    // after the 8-byte signature instead of running to 16 bytes: 8 of signature, 4 of length and 4
    // for IHDR.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    ASSERT_EQ(putIcon(first["id"], png).status, 200);

    // Before registration the game sends app_name alone.
    nlohmann::json content =
        json(post("masterdata/app2app/Android", "app_name=Runevale&"))["content"];
    EXPECT_EQ(content["user_id"], "");
    nlohmann::json apps = content["app2apps"];
    ASSERT_EQ(apps.size(), 2u);
    // The base URL already ends in a slash. For an app with id 1 the path becomes icons/1.png.
    std::string iconUrl =
        server->getBaseUrl() + "icons/" + std::to_string(first["id"].get<int>()) + ".png";
    EXPECT_EQ(apps[0], (nlohmann::json{{"app_name", "StarFarm"},
                                       {"app_name_ja", "スターファーム"},
                                       {"packageName", "game.starfarm"},
                                       {"app_id", "1234567"},
                                       {"presentNum", 5},
                                       {"icon_url", iconUrl}}));
    // An address supplied by the administrator is passed on unchanged, whereas an app without one
    // gets an address on this server.
    EXPECT_EQ(apps[1]["icon_url"], "http://example.invalid/icon.png");
    // The creation answer was received before putIcon ran, so the address depends on the id and
    // not on an uploaded image.
    EXPECT_EQ(first["icon_url"], iconUrl);

    // The game fetches icons with a plain GET and no headers.
    engine::HttpResponse* icon = send(HttpMethod::Get, iconUrl, "", {});
    ASSERT_TRUE(icon->isSucceeded()) << icon->getErrorText();
    // Compares the whole std::string, so the zero bytes and everything after them count too.
    EXPECT_EQ(text(icon), png);
    engine::HttpResponse* missing =
        send(HttpMethod::Get, server->getBaseUrl() + "icons/99.png", "", {});
    EXPECT_EQ(missing->getResponseCode(), 404);
}

TEST_F(GameEndpointsTest, SheetsAreServedByBookAndSheetName) {
    nlohmann::json document = {{"rows", {{{"name", "slime"}, {"hp", 10}}}}};
    ASSERT_EQ(admin("PUT", "/admin/sheets",
                    {{"book_id", "book 1"}, {"sheet_name", "Enemies"}, {"document", document}})
                  .status,
              200);
    // The book was stored with a plain space and is asked for as book%201, so the query has to be
    // decoded before the lookup.
    engine::HttpResponse* sheet =
        send(HttpMethod::Get, server->getBaseUrl() + "sheets?book_id=book%201&sheet_name=Enemies",
             "", {});
    ASSERT_TRUE(sheet->isSucceeded());
    // Parsed values are compared, so spacing does not matter. The document is returned bare,
    // without the content wrapper that the other game routes use.
    EXPECT_EQ(json(sheet), document);
    // The book exists but the sheet does not, which shows that both parts of the key take part in
    // the lookup.
    EXPECT_EQ(send(HttpMethod::Get,
                   server->getBaseUrl() + "sheets?book_id=book%201&sheet_name=Other", "", {})
                  ->getResponseCode(),
              404);
}

}  // namespace
