#pragma once

#include <string>

namespace engine {
class Array;
class String;
}  // namespace engine

// The Present table: the server's presents, one row per present id.
class PresentRepository {
  public:
    PresentRepository() = delete;

    // The presents still to claim.
    static engine::Array* claimable();
    static int jewels(const std::string& presentId);
    // The Japanese text on a Japanese device, the English one elsewhere.
    static engine::String* description(const std::string& presentId);
    static void markClaimed(const std::string& presentId);
};
