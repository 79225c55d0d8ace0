#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DevStore.h"

namespace devserver {

struct Reply {
    int status = 200;
    nlohmann::json body;
};

// The six POST endpoints the game calls, each answering a form body with the JSON the game
// reads. Refusals are status 400 with "error_message" and "error_message_ja".
class GameEndpoints {
  public:
    using Form = std::map<std::string, std::string>;

    GameEndpoints(DevStore& store, std::string iconBaseUrl);

    // Paths relative to the base URL, e.g. "users/add/user".
    static const std::vector<std::string>& paths();
    Reply answer(const std::string& path, const std::string& body);

    static Reply refusal(int status, const char* message, const char* messageJa);

  private:
    // Each gets the form and its "user_id", already checked where the endpoint needs it.
    Reply addUser(const Form& form, const std::string& userId);
    Reply pushPresentCheck(const Form& form, const std::string& userId);
    Reply pushPresentGet(const Form& form, const std::string& userId);
    Reply invitation(const Form& form, const std::string& userId);
    Reply treasurePresent(const Form& form, const std::string& userId);
    Reply appToApp(const Form& form, const std::string& userId);

    DevStore& store_;
    std::string iconBaseUrl_;
};

}  // namespace devserver
