#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

// Talks to a running development server over HTTPS, verifying it with the server's own
// authority: the admin routes behind the admin token, and game requests as another
// installation would send them.
class DevServerClient {
  public:
    struct Reply {
        int status = 0;
        nlohmann::json body;
    };

    DevServerClient(int port, std::string caFile, std::string adminToken);

    Reply admin(const std::string& method, const std::string& path,
                const nlohmann::json& body = nullptr);
    Reply adminRaw(const std::string& method, const std::string& path, const std::string& payload,
                   const char* contentType);
    Reply putIcon(std::int64_t appId, const std::string& bytes);
    // A form POST to a game endpoint with the API key.
    Reply post(const std::string& path, const std::string& form, const std::string& apiKey);
    // A user id the server has just issued to another installation; "" on failure.
    std::string registerUser(const std::string& apiKey);

  private:
    Reply send(const std::string& method, const std::string& path, const std::string& headerName,
               const std::string& headerValue, const std::string& payload, const char* contentType);

    int port_;
    std::string caFile_;
    std::string adminToken_;
};
