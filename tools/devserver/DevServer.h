#pragma once

#include <httplib.h>

#include <chrono>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "CertificateAuthority.h"
#include "DevStore.h"
#include "FaultPlan.h"
#include "RequestLog.h"

namespace devserver {

class AdminEndpoints;
class GameEndpoints;

// The development game server on 127.0.0.1 over HTTPS: the game's endpoints behind the API
// key, the icon and sheet downloads, and the admin routes behind the admin token.
class DevServer {
  public:
    struct Config {
        std::string stateDir;
        std::string apiKey;
        std::string adminToken;
        // Also write each log line to standard error.
        bool echoLog = false;
    };

    static constexpr const char* kApiKeyHeader = "APIKEY";
    static constexpr const char* kAdminTokenHeader = "X-Admin-Token";

    // Opens (or makes) the state folder's database and certificate authority; throws on failure.
    explicit DevServer(Config config);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Binds 127.0.0.1 on `port` (0 = any free port), serves on a thread of its own and returns
    // the port; throws when the port cannot be bound.
    int start(int port);
    void stop();

    // "https://127.0.0.1:PORT/", the prefix of every endpoint path.
    std::string getBaseUrl() const;
    const std::string& getCaFile() const { return authority_.getCertificatePath(); }
    // What the game's configuration and the tools need to reach this server.
    nlohmann::json getAddress() const;
    DevStore& getStore() { return store_; }

  private:
    enum class Guard { None, ApiKey, AdminToken };
    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;
    // A route a page of the browser build may call from its own origin.
    struct CrossOriginRoute {
        std::regex path;
        std::string name;
        std::string method;
    };

    void route(const std::string& method, const std::string& pattern, const std::string& name,
               Guard guard, Handler handler);
    void handle(const std::string& name, Guard guard, const httplib::Request& request,
                httplib::Response& response, const Handler& handler);
    void answer(const httplib::Request& request, httplib::Response& response,
                const Handler& handler);
    bool authorized(Guard guard, const httplib::Request& request) const;
    nlohmann::json startEntry(const std::string& name, const httplib::Request& request) const;
    // `response` is null for a dropped connection.
    void finishEntry(nlohmann::json& entry, const httplib::Response* response,
                     std::chrono::steady_clock::time_point started);
    const CrossOriginRoute* crossOriginRoute(const std::string& path) const;
    bool answerPreflight(const httplib::Request& request, httplib::Response& response);
    void allowCrossOrigin(const std::string& name, const httplib::Request& request,
                          httplib::Response& response) const;
    void installRoutes();
    void serveIcon(const httplib::Request& request, httplib::Response& response);
    void serveSheet(const httplib::Request& request, httplib::Response& response);

    Config config_;
    CertificateAuthority authority_;
    DevStore store_;
    RequestLog log_;
    FaultPlan faults_;
    std::unique_ptr<httplib::SSLServer> server_;
    std::unique_ptr<GameEndpoints> endpoints_;
    std::unique_ptr<AdminEndpoints> admin_;
    std::vector<CrossOriginRoute> crossOriginRoutes_;
    std::thread thread_;
    int port_ = 0;
};

}  // namespace devserver
