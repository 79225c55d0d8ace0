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
    Reply addUser(const Form& form);
    Reply pushPresentCheck(const Form& form);
    Reply pushPresentGet(const Form& form);
    Reply invitation(const Form& form);
    Reply treasurePresent(const Form& form);
    Reply appToApp(const Form& form);

    // The request's registered user, or the refusal to send.
    bool knownUser(const Form& form, std::string& userId, Reply& refused);

    DevStore& store_;
    std::string iconBaseUrl_;
};

}  // namespace devserver
