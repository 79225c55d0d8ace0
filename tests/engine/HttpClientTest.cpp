/*
 * Runs the HTTP client against small loopback servers and checks what reaches the server and what
 * comes back: methods, headers, bodies, status codes, size and time limits, delivery order and the
 * lifetime of call-back targets. Handlers run on the server's threads, while responses wait in
 * MainThreadQueue until the test's own thread drains it. HttpResponseCollector gathers them, and
 * its waitFor must succeed before a test reads one by index. The client is shared by the whole
 * process, so the fixture shuts it down and resets its timeout and log after each test.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "support/HttpLoopbackServer.h"
#include "support/HttpResponseCollector.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// Holds copies, because the server's request object does not outlast its handler. A header that
// was not sent is kept as an empty string.
struct SeenRequest {
    std::string method;
    std::string path;
    std::string testHeader;
    std::string contentType;
    std::string body;
};

// Remembers what reached the server; handlers run on the server's threads.
class RequestRecorder {
  public:
    void add(const httplib::Request& request) {
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({request.method, request.path, request.get_header_value("X-Test"),
                         request.get_header_value("Content-Type"), request.body});
    }
    // Returns a copy made under the lock, so the test can read it while handlers may still be
    // adding.
    std::vector<SeenRequest> seen() {
        std::lock_guard<std::mutex> lock(mutex_);
        return seen_;
    }

  private:
    std::mutex mutex_;
    std::vector<SeenRequest> seen_;
};

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        HttpClient::getInstance()->clearRequestLog();
        // Lines may be logged from another thread, hence the lock. The sink captures this fixture,
        // so TearDown has to take it out again.
        setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            logLines_.push_back(line);
        });
    }
    void TearDown() override {
        HttpClient* client = HttpClient::getInstance();
        // The order matters. Shutting down first means that no new response is queued behind the
        // drain; then the queue and the pool are emptied while the fixture still exists. The sink
        // goes last, so that lines logged on the way still have a place to go.
        client->shutdown();
        // A test may have shortened the timeout, and the next one uses the same client.
        client->setTotalTimeout(HttpClient::kDefaultTotalTimeout);
        client->clearRequestLog();
        MainThreadQueue::instance().drain();
        AutoreleasePool::instance().drain();
        setLogSink(nullptr);
    }

    static HttpRequest* makeRequest(HttpMethod method, const std::string& url,
                                    HttpResponseCollector& collector, const std::string& body = "",
                                    std::vector<std::string> headers = {}) {
        HttpRequest* request = HttpRequest::create();
        request->setMethod(method);
        request->setUrl(url);
        request->setHeaders(std::move(headers));
        // Passed with its length, so a body with zero bytes in it, such as the PUT case below, is
        // not cut at the first of them.
        request->setRequestData(body.data(), body.size());
        request->setResponseCallback(collector.callback());
        return request;
    }

    std::vector<std::string> logLines() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return logLines_;
    }

    std::mutex logMutex_;
    std::vector<std::string> logLines_;
};

// A Ref that notes when it is destroyed, so the test sees how long a request kept it.
class Target : public Ref {
  public:
    // Both references point at locals of the test, which must outlive the target: the destructor
    // still writes to one of them.
    Target(bool& destroyed, std::vector<long>& codes) : destroyed_(destroyed), codes_(codes) {}
    ~Target() override { destroyed_ = true; }
    void onResponse(HttpClient*, HttpResponse* response) {
        codes_.push_back(response->getResponseCode());
    }

  private:
    bool& destroyed_;
    std::vector<long>& codes_;
};

TEST_F(HttpClientTest, EachMethodCarriesItsHeadersAndBody) {
    RequestRecorder recorder;
    httplib::Server server;
    // The length has to be given: without it the string would end at the zero byte and hold just
    // "ok".
    const std::string binaryReply("ok\0\x01\xff", 5);
    auto handler = [&](const httplib::Request& request, httplib::Response& response) {
        recorder.add(request);
        response.set_content(request.method + ":" + binaryReply, "application/octet-stream");
    };
    server.Get("/echo", handler).Post("/echo", handler).Put("/echo", handler);
    server.Delete("/echo", handler);
    // Declared after the server and the recorder its handlers use, so it is destroyed before them.
    HttpLoopbackServer loopback(server);

    // The text in body is handed to the request, and bodySeen is what the server must receive.
    // They differ for GET alone, whose body is dropped.
    struct Case {
        HttpMethod method;
        const char* name;
        std::string body;
        std::string bodySeen;
    };
    const std::vector<Case> cases = {
        {HttpMethod::Get, "GET", "ignored", ""},
        {HttpMethod::Post, "POST", "app_name=Runevale&user_id=u1&",
         "app_name=Runevale&user_id=u1&"},
        {HttpMethod::Put, "PUT", std::string("a\0b", 3), std::string("a\0b", 3)},
        {HttpMethod::Delete, "DELETE", "gone=1&", "gone=1&"},
    };
    HttpResponseCollector collector;
    for (const Case& c : cases) {
        // The X-Test header carries the method's name, so a request that arrives with the wrong
        // headers or out of turn shows up in the comparison below.
        HttpClient::getInstance()->send(makeRequest(c.method, loopback.url("/echo"), collector,
                                                    c.body, {std::string("X-Test: ") + c.name}));
    }
    ASSERT_TRUE(collector.waitFor(cases.size()));

    std::vector<SeenRequest> seen = recorder.seen();
    ASSERT_EQ(seen.size(), cases.size());
    // One index serves the cases, the requests seen and the responses, which works only because
    // requests reach the server and responses reach the collector in sending order.
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_EQ(seen[i].method, cases[i].name);
        EXPECT_EQ(seen[i].testHeader, cases[i].name);
        EXPECT_EQ(seen[i].body, cases[i].bodySeen);
        HttpResponse* response = collector[i];
        EXPECT_TRUE(response->isSucceeded());
        EXPECT_EQ(response->getResponseCode(), 200);
        EXPECT_EQ(response->getErrorText(), "");
        // The reply names the method the server saw, then the five binary bytes: for PUT that
        // makes 3 + 1 + 5 = 9 bytes, compared in full, zero byte included.
        std::string expected = std::string(cases[i].name) + ":" + binaryReply;
        EXPECT_EQ(
            std::string(response->getResponseData().begin(), response->getResponseData().end()),
            expected);
        EXPECT_EQ(response->getHttpRequest()->getMethod(), cases[i].method);
    }
    // The game sends form bodies without a Content-Type of its own.
    EXPECT_EQ(seen[1].contentType, "application/x-www-form-urlencoded");
    EXPECT_TRUE(collector.allOnThread(std::this_thread::get_id()));
}

TEST_F(HttpClientTest, StatusOtherThan200FailsButKeepsStatusAndBody) {
    httplib::Server server;
    // The path picks the status: /status/404 matches with "404" as its first group and is answered
    // with 404.
    server.Post(R"(/status/(\d+))", [](const httplib::Request& request, httplib::Response& r) {
        r.status = std::stoi(request.matches[1]);
        r.set_content(R"({"error_message":"no"})", "application/json");
    });
    HttpLoopbackServer loopback(server);

    // 201 is in the list on purpose: HTTP calls it a success, but isSucceeded accepts 200 alone.
    // The body must still be readable, and the error text must name the status.
    const long statuses[] = {201, 400, 404, 500};
    HttpResponseCollector collector;
    for (long status : statuses) {
        HttpClient::getInstance()->send(
            makeRequest(HttpMethod::Post, loopback.url("/status/" + std::to_string(status)),
                        collector, "a=1&"));
    }
    ASSERT_TRUE(collector.waitFor(std::size(statuses)));
    for (std::size_t i = 0; i < std::size(statuses); ++i) {
        HttpResponse* response = collector[i];
        EXPECT_FALSE(response->isSucceeded()) << statuses[i];
        EXPECT_EQ(response->getResponseCode(), statuses[i]);
        EXPECT_EQ(
            std::string(response->getResponseData().begin(), response->getResponseData().end()),
            R"({"error_message":"no"})");
        EXPECT_NE(response->getErrorText().find(std::to_string(statuses[i])), std::string::npos);
    }
}

TEST_F(HttpClientTest, ResponsesWaitForTheGameThreadAndComeInSendingOrder) {
    httplib::Server server;
    server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(300ms);
        r.set_content("slow", "text/plain");
    });
    server.Get("/fast", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("fast", "text/plain");
    });
    HttpLoopbackServer loopback(server);

    HttpResponseCollector collector;
    // Slow and fast paths alternate, so responses handed over as they finish would put a fast one
    // first. The expected order is the sending order.
    const std::vector<std::string> paths = {"/slow", "/fast", "/slow", "/fast"};
    for (const std::string& path : paths)
        HttpClient::getInstance()->send(
            makeRequest(HttpMethod::Get, loopback.url(path), collector));

    // Nothing is delivered until the game thread drains the queue.
    auto deadline = std::chrono::steady_clock::now() + 30s;
    // Watches the queue fill up without draining it, so that at the check below the responses are
    // waiting and the collector is still empty. The deadline keeps a lost response from hanging
    // the test.
    while (MainThreadQueue::instance().pending() < paths.size() &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_EQ(collector.size(), 0u);
    ASSERT_TRUE(collector.waitFor(paths.size()));
    for (std::size_t i = 0; i < paths.size(); ++i) {
        EXPECT_EQ(collector[i]->getHttpRequest()->getUrl(), loopback.url(paths[i]));
    }
    EXPECT_TRUE(collector.allOnThread(std::this_thread::get_id()));
}

TEST_F(HttpClientTest, RequestKeepsItsTargetAliveUntilDelivery) {
    httplib::Server server;
    server.Get("/", [](const httplib::Request&, httplib::Response& r) { r.status = 404; });
    HttpLoopbackServer loopback(server);

    bool destroyed = false;
    std::vector<long> codes;
    auto* target = new Target(destroyed, codes);
    HttpRequest* request = HttpRequest::create();
    request->setUrl(loopback.url("/"));
    request->setResponseCallback(target, &Target::onResponse);
    // Gives up the reference from new. The one that setResponseCallback took is now the last, so
    // the target lives exactly as long as the request holds on to it.
    target->release();
    EXPECT_FALSE(destroyed);
    HttpClient::getInstance()->send(request);

    bool delivered = false;
    // A second request with a plain callback marks when the first one has been handled.
    HttpRequest* marker = HttpRequest::create();
    marker->setUrl(loopback.url("/"));
    marker->setResponseCallback([&](HttpClient*, HttpResponse*) {
        // Responses come in sending order, so the first one has been handed over by now, and its
        // target must be gone before the next call-back starts.
        delivered = true;
        EXPECT_TRUE(destroyed);
    });
    HttpClient::getInstance()->send(marker);
    auto deadline = std::chrono::steady_clock::now() + 30s;
    // Drains by hand instead of using a collector, so that the target's state can be checked
    // between one drain and the next.
    while (!delivered && std::chrono::steady_clock::now() < deadline) {
        // Alive for exactly as long as its response has not been handed over.
        EXPECT_EQ(destroyed, !codes.empty());
        MainThreadQueue::instance().drain();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(codes, std::vector<long>{404});
}

TEST_F(HttpClientTest, BodiesOverEightMebibytesFail) {
    constexpr std::size_t limit = HttpClient::kMaxResponseBytes;
    httplib::Server server;
    // The number in the path is the size of the reply, and set_content sends it along as the
    // Content-Length.
    server.Get(R"(/sized/(\d+))", [](const httplib::Request& request, httplib::Response& r) {
        r.set_content(std::string(std::stoul(request.matches[1]), 'x'), "text/plain");
    });
    // No Content-Length: the limit has to be enforced while the body streams in.
    server.Get("/chunked", [](const httplib::Request&, httplib::Response& r) {
        r.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
            // The offset is the number of bytes sent so far. With a limit of 8 MiB, 128 chunks of
            // 64 KiB bring it exactly to the limit, which is not over it, so a 129th chunk follows
            // before the stream ends.
            if (offset > limit) {
                sink.done();
                return true;
            }
            std::string chunk(64 * 1024, 'y');
            // Passes on whether the write worked, so the stream stops once the client has hung up.
            return sink.write(chunk.data(), chunk.size());
        });
    });
    HttpLoopbackServer loopback(server);

    HttpResponseCollector collector;
    HttpClient* client = HttpClient::getInstance();
    // The limit itself is still allowed, and one byte more is not. The two failing responses must
    // name the limit in their error text and carry none of the body.
    client->send(
        makeRequest(HttpMethod::Get, loopback.url("/sized/" + std::to_string(limit)), collector));
    client->send(makeRequest(HttpMethod::Get, loopback.url("/sized/" + std::to_string(limit + 1)),
                             collector));
    client->send(makeRequest(HttpMethod::Get, loopback.url("/chunked"), collector));
    ASSERT_TRUE(collector.waitFor(3));

    EXPECT_TRUE(collector[0]->isSucceeded());
    EXPECT_EQ(collector[0]->getResponseData().size(), limit);
    for (std::size_t i : {1u, 2u}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(collector[i]->isSucceeded());
        EXPECT_NE(collector[i]->getErrorText().find(std::to_string(limit)), std::string::npos)
            << collector[i]->getErrorText();
        EXPECT_TRUE(collector[i]->getResponseData().empty());
    }
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithAnErrorText) {
    // A bound socket that never listens refuses connections and keeps its port to itself.
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    // The zeroed port asks bind for a free one, and getsockname then reads back which port it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    std::string url =
        "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/users/add/user";

    HttpResponseCollector collector;
    HttpClient::getInstance()->send(makeRequest(HttpMethod::Post, url, collector, "a=1&"));
    ASSERT_TRUE(collector.waitFor(1));
    ::close(fd);

    EXPECT_FALSE(collector[0]->isSucceeded());
    // No HTTP answer came at all, so there is no status to report and the code stays 0.
    EXPECT_EQ(collector[0]->getResponseCode(), 0);
    // Leaves out the first letter so that both "Connect" and "connect" match.
    EXPECT_NE(collector[0]->getErrorText().find("onnect"), std::string::npos)
        << collector[0]->getErrorText();
    std::vector<std::string> lines = logLines();
    // A failed request writes exactly one line to the log, and that line names its URL.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(url), std::string::npos);
}

TEST_F(HttpClientTest, TotalTimeoutEndsASlowTransfer) {
    httplib::Server server;
    server.Get("/stall", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(1500ms);
        r.set_content("late", "text/plain");
    });
    HttpLoopbackServer loopback(server);

    // Far below the handler's 1500 ms, so the client must give up first. It has to be set before
    // the send, and TearDown puts the default back.
    HttpClient::getInstance()->setTotalTimeout(200ms);
    HttpResponseCollector collector;
    HttpClient::getInstance()->send(
        makeRequest(HttpMethod::Get, loopback.url("/stall"), collector));
    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_FALSE(collector[0]->isSucceeded());
    EXPECT_NE(collector[0]->getErrorText().find("timed out"), std::string::npos)
        << collector[0]->getErrorText();
}

TEST_F(HttpClientTest, RequestLogKeepsWhatWasSentWithSecretsMasked) {
    std::string seenKey;
    std::mutex seenMutex;
    httplib::Server server;
    server.Post("/users/add/user", [&](const httplib::Request& request, httplib::Response& r) {
        // The handler runs on a server thread, so the key is written and later read under the same
        // lock.
        std::lock_guard<std::mutex> lock(seenMutex);
        seenKey = request.get_header_value("APIKEY");
        r.set_content("{}", "application/json");
    });
    HttpLoopbackServer loopback(server);

    const std::string secret = "s3cr3tAPIkeyOfFiftyLettersAndDigits0123456789abcd";
    HttpResponseCollector collector;
    // The header names vary in case, and one has no space after its colon. The four secret ones
    // must be masked all the same, while X-Plain keeps its value.
    HttpClient::getInstance()->send(makeRequest(
        HttpMethod::Post, loopback.url("/users/add/user"), collector, "app_name=Runevale&\n",
        {"APIKEY: " + secret, "X-Auth-Token: " + secret, "authorization: Bearer " + secret,
         "x-api-KEY:" + secret, "X-Plain: visible"}));
    ASSERT_TRUE(collector.waitFor(1));
    {
        std::lock_guard<std::mutex> lock(seenMutex);
        // The masking touches the log alone: the server must receive the real value.
        EXPECT_EQ(seenKey, secret);
    }

    const std::vector<HttpRequestRecord>& log = HttpClient::getInstance()->getRequestLog();
    // SetUp cleared the log, so the single record belongs to this test's request.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].method, HttpMethod::Post);
    EXPECT_EQ(log[0].url, loopback.url("/users/add/user"));
    EXPECT_EQ(log[0].body, "app_name=Runevale&\n");
    EXPECT_EQ(log[0].headers,
              (std::vector<std::string>{"APIKEY: ***", "X-Auth-Token: ***", "authorization: ***",
                                        "x-api-KEY: ***", "X-Plain: visible"}));
    // The record keeps the body as it was sent, while the text form writes the line break as \x0A,
    // so that a request stays on one line.
    std::string text = HttpClient::getInstance()->getRequestLogText();
    EXPECT_EQ(text,
              "http POST " + loopback.url("/users/add/user") +
                  " headers=[\"APIKEY: ***\", \"X-Auth-Token: ***\", \"authorization: ***\", "
                  "\"x-api-KEY: ***\", \"X-Plain: visible\"] body=\"app_name=Runevale&\\x0A\"\n");
    EXPECT_EQ(text.find(secret), std::string::npos);
    // The lines written through the log sink must not contain the value either.
    for (const std::string& line : logLines())
        EXPECT_EQ(line.find(secret), std::string::npos) << line;
}

TEST_F(HttpClientTest, ShutdownDropsUndeliveredRequestsAndTheNextSendStartsAgain) {
    httplib::Server server;
    server.Get("/slow", [](const httplib::Request&, httplib::Response& r) {
        std::this_thread::sleep_for(500ms);
        r.set_content("slow", "text/plain");
    });
    server.Get("/fast", [](const httplib::Request&, httplib::Response& r) {
        r.set_content("fast", "text/plain");
    });
    HttpLoopbackServer loopback(server);

    bool firstDestroyed = false, secondDestroyed = false;
    std::vector<long> codes;
    auto* first = new Target(firstDestroyed, codes);
    auto* second = new Target(secondDestroyed, codes);
    // After the release each target is held by its request alone, so the destroyed flags tell
    // whether the client let go of that request's target.
    for (Target* target : {first, second}) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(loopback.url("/slow"));
        request->setResponseCallback(target, &Target::onResponse);
        target->release();
        HttpClient::getInstance()->send(request);
    }
    // Comes well within the 500 ms the first reply takes, so neither response has been delivered.
    // The drain after it would run a call-back that was still queued, and codes must stay empty.
    HttpClient::getInstance()->shutdown();
    MainThreadQueue::instance().drain();
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(secondDestroyed);
    EXPECT_TRUE(codes.empty());

    HttpResponseCollector collector;
    // No call is needed to start the client again: a plain send after the shutdown must work.
    HttpClient::getInstance()->send(makeRequest(HttpMethod::Get, loopback.url("/fast"), collector));
    ASSERT_TRUE(collector.waitFor(1));
    EXPECT_TRUE(collector[0]->isSucceeded());
}

}  // namespace
