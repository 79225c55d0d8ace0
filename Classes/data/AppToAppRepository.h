#pragma once

#include <string>

namespace engine {
class Array;
class String;
}  // namespace engine

// The AppToApp table: the promoted apps, one row per app name.
class AppToAppRepository {
  public:
    AppToAppRepository() = delete;

    // The apps whose reward can still be claimed.
    static engine::Array* claimable();
    static engine::String* storeId(const std::string& appName);
    static engine::String* packageName(const std::string& appName);
    static void markClaimed(const std::string& appName);
};
