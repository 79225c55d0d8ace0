#pragma once

#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DevServer.h"
#include "engine/net/HttpRequest.h"
#include "support/DevServerClient.h"
#include "support/HttpResponseCollector.h"

// A development server on a free loopback port with its state in a fresh temporary folder,
// reached with the engine's HttpClient (trusting the server's own authority) as the game
// reaches it, and with an httplib client for the admin routes.
class DevServerTest : public ::testing::Test {
  protected:
    static constexpr const char* kApiKey = "TestKey0123456789abcdefghijklmnopqrstuvwxyzABCDEFG";
    static constexpr const char* kAdminToken = "TestAdminToken";

    void SetUp() override;
    void TearDown() override;

    void startServer();
    void stopServer();

    // One request through the engine client; the response lives until the test ends.
    engine::HttpResponse* send(engine::HttpMethod method, const std::string& url,
                               const std::string& body, std::vector<std::string> headers);
    // A game request: POST of a form body to a path under the base URL with the API key.
    engine::HttpResponse* post(const std::string& path, const std::string& body);
    static nlohmann::json json(const engine::HttpResponse* response);
    static std::string text(const engine::HttpResponse* response);

    // A registered user id.
    std::string registerUser();

    using AdminReply = DevServerClient::Reply;
    AdminReply admin(const std::string& method, const std::string& path,
                     const nlohmann::json& body = nullptr);
    AdminReply putIcon(std::int64_t appId, const std::string& bytes);
    AdminReply adminRaw(const std::string& method, const std::string& path,
                        const std::string& payload, const char* contentType);

    std::vector<nlohmann::json> logEntries() const;

    std::filesystem::path stateDir;
    std::unique_ptr<devserver::DevServer> server;

  private:
    DevServerClient adminClient() const;

    HttpResponseCollector collector_;
};
