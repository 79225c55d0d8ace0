#include <httplib.h>

#include <string>

#include "CrossOrigin.h"
#include "DevServerTest.h"

namespace {

// Requests as a browser page sends them, read with their headers.
class CrossOriginTest : public DevServerTest {
  protected:
    httplib::Result request(const std::string& method, const std::string& path,
                            httplib::Headers headers, const std::string& body = "") {
        httplib::SSLClient client("127.0.0.1", server->getAddress()["port"].get<int>());
        // Verification is on, so the client has to be given the server's own CA file or the
        // handshake would fail.
        client.set_ca_cert_path(server->getCaFile().c_str());
        client.enable_server_certificate_verification(true);
        httplib::Request request;
        request.method = method;
        request.path = path;
        request.headers = std::move(headers);
        request.body = body;
        // Set after the headers are assigned, since the assignment would replace it.
        if (!body.empty())
            request.set_header("Content-Type", "application/x-www-form-urlencoded");
        return client.send(request);
    }

    // Like a browser's preflight, this only names the key's header and does not send the key, so
    // the server has to answer without one.
    httplib::Result preflight(const std::string& path, const std::string& origin,
                              const std::string& method = "POST") {
        return request("OPTIONS", path,
                       {{"Origin", origin},
                        {"Access-Control-Request-Method", method},
                        {"Access-Control-Request-Headers", "apikey"}});
    }

    static bool hasCrossOriginHeaders(const httplib::Response& response) {
        for (const auto& [name, value] : response.headers) {
            // Searching back from position 0 can match only at the start of the name, which makes
            // this a prefix test.
            if (name.rfind("Access-Control-", 0) == 0 || name == "Vary")
                return true;
        }
        return false;
    }
};

TEST(CrossOrigin, OnlyHttpPagesOnLoopbackWithAPortAreAllowed) {
    // An allowed origin comes back unchanged; ports 1 and 65535 are the two ends of the range.
    for (const char* origin :
         {"http://127.0.0.1:8000", "http://localhost:65535", "http://127.0.0.1:1"})
        EXPECT_EQ(devserver::loopbackPageOrigin(origin), std::string(origin));
    // Near misses: a port that is absent, zero, zero-led, above 65535 or followed by more text,
    // and a host that merely begins like a loopback one. The https, IPv6 and upper-case forms are
    // refused too, so the origin has to match in full and to the letter.
    for (const char* origin :
         {"", "null", "*", "http://127.0.0.1", "http://127.0.0.1:", "http://127.0.0.1:0",
          "http://127.0.0.1:080", "http://127.0.0.1:65536", "http://127.0.0.1:8000/",
          "http://127.0.0.1:80x", "https://127.0.0.1:8000", "http://127.0.0.1.example.com:80",
          "http://localhost.example.com:80", "http://example.com:80", "http://[::1]:8000",
          "HTTP://127.0.0.1:8000"})
        EXPECT_FALSE(devserver::loopbackPageOrigin(origin)) << origin;
}

TEST_F(CrossOriginTest, PreflightOfAGameEndpointAllowsTheKeyFromALoopbackPage) {
    // Set before the preflights, so that one which used up the fault would show 503 in the loop
    // below.
    ASSERT_EQ(
        admin("POST", "/admin/faults", {{"endpoint", "users/add/user"}, {"status", 503}}).status,
        200);
    for (const std::string origin : {"http://127.0.0.1:8123", "http://localhost:8123"}) {
        httplib::Result answer = preflight("/users/add/user", origin);
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->status, 204);
        // The answer repeats the page's own origin instead of a star, so it differs from page to
        // page; Vary tells a cache not to hand one page's answer to another.
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Origin"), origin);
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Methods"), "POST");
        EXPECT_EQ(answer->get_header_value("Access-Control-Allow-Headers"), "APIKEY, Content-Type");
        EXPECT_EQ(answer->get_header_value("Vary"), "Origin");
        EXPECT_FALSE(answer->has_header("Access-Control-Allow-Credentials"));
        EXPECT_TRUE(answer->body.empty());
    }
    httplib::Result sheet =
        preflight("/sheets?book_id=b&sheet_name=s", "http://127.0.0.1:8123", "GET");
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->status, 204);
    EXPECT_EQ(sheet->get_header_value("Access-Control-Allow-Methods"), "GET");

    // A preflight is not the request: the scripted fault waits for the request itself.
    EXPECT_EQ(post("users/add/user", "app_name=Runevale&")->getResponseCode(), 503);
    std::vector<nlohmann::json> entries = logEntries();
    // In order: the admin call that set the fault, the two preflights of the loop, the one for the
    // sheet, and the post. That puts the first preflight at index 1 and the sheet at 3.
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[1]["method"], "OPTIONS");
    EXPECT_EQ(entries[1]["endpoint"], "users/add/user");
    EXPECT_EQ(entries[1]["status"], 204);
    EXPECT_EQ(entries[3]["endpoint"], "sheets");
}

TEST_F(CrossOriginTest, OtherPreflightsGetTheAnswerTheyGotBefore) {
    struct Case {
        const char* path;
        const char* origin;
        bool askedMethod;
    };
    // Each case breaks one condition: a foreign host, https, no origin, no requested method, an
    // admin path and an unknown path. A null origin leaves the header out, which is not the same
    // as sending it empty.
    for (const Case& c : {Case{"/users/add/user", "http://example.com:8000", true},
                          Case{"/users/add/user", "https://127.0.0.1:8000", true},
                          Case{"/users/add/user", nullptr, true},
                          Case{"/users/add/user", "http://127.0.0.1:8000", false},
                          Case{"/admin/state", "http://127.0.0.1:8000", true},
                          Case{"/no/such/path", "http://127.0.0.1:8000", true}}) {
        httplib::Headers headers;
        if (c.origin)
            headers.emplace("Origin", c.origin);
        if (c.askedMethod)
            headers.emplace("Access-Control-Request-Method", "POST");
        httplib::Result answer = request("OPTIONS", c.path, headers);
        ASSERT_TRUE(answer) << c.path;
        EXPECT_EQ(answer->status, 404) << c.path << " " << (c.origin ? c.origin : "");
        EXPECT_TRUE(answer->body.empty());
        EXPECT_FALSE(hasCrossOriginHeaders(*answer)) << c.path;
    }
    // Unlike the preflights that are allowed, these leave no entry in the log.
    EXPECT_TRUE(logEntries().empty());
}

TEST_F(CrossOriginTest, AnswersAndRefusalsCarryTheOriginOnlyForALoopbackPage) {
    const std::string page = "http://127.0.0.1:8123";
    httplib::Result registered = request(
        "POST", "/users/add/user",
        {{"Origin", page}, {devserver::DevServer::kApiKeyHeader, kApiKey}}, "app_name=Runevale&");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->status, 200);
    EXPECT_EQ(registered->get_header_value("Access-Control-Allow-Origin"), page);
    EXPECT_EQ(registered->get_header_value("Vary"), "Origin");

    // The page must read a refusal to show it.
    httplib::Result refused =
        request("POST", "/users/add/user", {{"Origin", page}}, "app_name=Runevale&");
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 401);
    EXPECT_EQ(refused->get_header_value("Access-Control-Allow-Origin"), page);

    httplib::Result sheet = request("GET", "/sheets?book_id=b&sheet_name=s", {{"Origin", page}});
    ASSERT_TRUE(sheet);
    // Even a 404 names the origin here, unlike those for the preflights above, so the page can
    // tell a missing sheet from a failed connection.
    EXPECT_EQ(sheet->status, 404);
    EXPECT_EQ(sheet->get_header_value("Access-Control-Allow-Origin"), page);

    httplib::Result foreign = request(
        "POST", "/users/add/user", {{"Origin", "http://example.com:8123"}}, "app_name=Runevale&");
    httplib::Result plain = request("POST", "/users/add/user", {}, "app_name=Runevale&");
    ASSERT_TRUE(foreign && plain);
    EXPECT_EQ(foreign->status, 401);
    EXPECT_FALSE(hasCrossOriginHeaders(*foreign));
    // Neither request has the key, so both are refused, and the foreign page must get exactly what
    // a request without any origin gets, in headers and in body.
    EXPECT_EQ(foreign->headers, plain->headers);
    EXPECT_EQ(foreign->body, plain->body);

    httplib::Result adminState =
        request("GET", "/admin/state",
                {{"Origin", page}, {devserver::DevServer::kAdminTokenHeader, kAdminToken}});
    ASSERT_TRUE(adminState);
    // The token is right and the request is carried out, but without the headers a browser keeps
    // the answer from the page.
    EXPECT_EQ(adminState->status, 200);
    EXPECT_FALSE(hasCrossOriginHeaders(*adminState));
}

}  // namespace
