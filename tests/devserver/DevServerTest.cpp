/*
 * Gives each test its own server and turns the engine's asynchronous HTTP client into blocking
 * calls. Game requests go through send, which waits on the response collector; admin requests go
 * through a client built for each call from the server's current address. The server can be
 * stopped and started again within a test, because its state lives in a folder that is removed
 * only at set-up and tear-down. Requests need a running server, since the address and the
 * authority file are read from it.
 */
#include "DevServerTest.h"

#include <unistd.h>

#include <fstream>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"

namespace fs = std::filesystem;

void DevServerTest::SetUp() {
    // The process id and the test name keep parallel runs apart. Ids are reused, so a folder left
    // by an earlier process is removed first.
    stateDir = fs::temp_directory_path() /
               ("kavosta-devserver-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(stateDir);
    engine::setLogSink([](const std::string&) {});
    startServer();
}

void DevServerTest::TearDown() {
    engine::HttpClient* client = engine::HttpClient::getInstance();
    // The client stops first, then the queued main-thread work and the autoreleased objects are
    // drained, and the server goes last. Responses returned by send must not be used after this.
    client->shutdown();
    client->setCaFile("");
    client->clearRequestLog();
    engine::MainThreadQueue::instance().drain();
    engine::AutoreleasePool::instance().drain();
    engine::setLogSink(nullptr);
    stopServer();
    fs::remove_all(stateDir);
}

void DevServerTest::startServer() {
    server = std::make_unique<devserver::DevServer>(
        devserver::DevServer::Config{stateDir.string(), kApiKey, kAdminToken, false});
    server->start(0);
    // Set on every start, so that the client trusts the authority of the server now running.
    engine::HttpClient::getInstance()->setCaFile(server->getCaFile());
}

void DevServerTest::stopServer() {
    // Leaves the state folder in place, so a later startServer works on the same files, though
    // port 0 may give it another port.
    server.reset();
}

// Returns null when no response arrives in time. Only one request may be open at a time, because
// the answer is found by its position in the collector.
engine::HttpResponse* DevServerTest::send(engine::HttpMethod method, const std::string& url,
                                          const std::string& body,
                                          std::vector<std::string> headers) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setMethod(method);
    request->setUrl(url);
    request->setHeaders(std::move(headers));
    request->setRequestData(body.data(), body.size());
    request->setResponseCallback(collector_.callback());
    // Taken before sending: with two responses already collected the index is 2, the wait is for a
    // third, and element 2 is the answer.
    std::size_t index = collector_.size();
    engine::HttpClient::getInstance()->send(request);
    EXPECT_TRUE(collector_.waitFor(index + 1)) << url;
    return collector_.size() > index ? collector_[index] : nullptr;
}

engine::HttpResponse* DevServerTest::post(const std::string& path, const std::string& body) {
    return send(engine::HttpMethod::Post, server->getBaseUrl() + path, body,
                {std::string("APIKEY: ") + kApiKey});
}

// A missing response reads as empty text, which parses to a discarded value instead of throwing.
nlohmann::json DevServerTest::json(const engine::HttpResponse* response) {
    return nlohmann::json::parse(text(response), nullptr, false);
}

std::string DevServerTest::text(const engine::HttpResponse* response) {
    if (!response)
        return "";
    const std::vector<char>& data = response->getResponseData();
    return std::string(data.begin(), data.end());
}

std::string DevServerTest::registerUser() {
    engine::HttpResponse* response = post("users/add/user", "app_name=Runevale&");
    EXPECT_TRUE(response && response->isSucceeded());
    return json(response)["content"].value("user_id", "");
}

DevServerClient DevServerTest::adminClient() const {
    return DevServerClient(server->getAddress()["port"].get<int>(), server->getCaFile(),
                           kAdminToken);
}

DevServerTest::AdminReply DevServerTest::admin(const std::string& method, const std::string& path,
                                               const nlohmann::json& body) {
    AdminReply reply = adminClient().admin(method, path, body);
    // Only a status of 0 fails here. A refusal such as 400 passes through for the test to check.
    EXPECT_NE(reply.status, 0) << method << " " << path;
    return reply;
}

DevServerTest::AdminReply DevServerTest::putIcon(std::int64_t appId, const std::string& bytes) {
    return adminClient().putIcon(appId, bytes);
}

// Takes the payload as bytes with its own content type, so a test can send a body that is not
// JSON.
DevServerTest::AdminReply DevServerTest::adminRaw(const std::string& method,
                                                  const std::string& path,
                                                  const std::string& payload,
                                                  const char* contentType) {
    AdminReply reply = adminClient().adminRaw(method, path, payload, contentType);
    EXPECT_NE(reply.status, 0) << method << " " << path;
    return reply;
}

std::vector<nlohmann::json> DevServerTest::logEntries() const {
    std::vector<nlohmann::json> entries;
    std::ifstream in(stateDir / "requests.log");
    // Unparsable lines are kept as discarded values, so the number of entries equals the number of
    // lines and a broken line cannot go unnoticed.
    for (std::string line; std::getline(in, line);)
        entries.push_back(nlohmann::json::parse(line, nullptr, false));
    return entries;
}
