#pragma once

#include <httplib.h>

#include <functional>
#include <string>
#include <vector>

#include "DevStore.h"
#include "FaultPlan.h"
#include "GameEndpoints.h"

namespace devserver {

// Seeding the server's state and scripting faults, for tests and for trying the game out.
// Bodies are JSON; every route sits under "/admin/" behind the admin token.
class AdminEndpoints {
  public:
    struct Route {
        const char* method;
        const char* pattern;
        std::function<Reply(const httplib::Request&)> answer;
    };

    // `faultNames` are the endpoints a fault may be set for.
    AdminEndpoints(DevStore& store, FaultPlan& faults, std::vector<std::string> faultNames,
                   std::string iconBaseUrl);

    std::vector<Route> routes();

  private:
    Reply addPushPresent(const nlohmann::json& body);
    Reply addPresent(const nlohmann::json& body);
    Reply addApp(const nlohmann::json& body);
    Reply setIcon(const httplib::Request& request);
    Reply setInvitationReward(const nlohmann::json& body);
    Reply putSheet(const nlohmann::json& body);
    Reply addFault(const nlohmann::json& body);

    DevStore& store_;
    FaultPlan& faults_;
    std::vector<std::string> faultNames_;
    std::string iconBaseUrl_;
};

}  // namespace devserver
