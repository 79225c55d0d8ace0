#pragma once

#include <optional>

#include "data/PlayerParameterRepository.h"
#include "data/TutorialProgress.h"

namespace engine {
class Array;
}  // namespace engine
class PartyData;

// The PartyData table: one party member per ability type, with its level.
class PartyDataRepository {
  public:
    PartyDataRepository() = delete;

    static engine::Array* all();
    static PartyData* find(int type);
    static int level(int type);
    static void setLevel(int type, int level);
    // The level with the player parameter changes (and the tutorial step when one is given)
    // in one transaction; false when nothing was stored.
    static bool setLevel(int type, int level, const PlayerChanges& changes,
                         std::optional<TutorialStep> step = std::nullopt);
};
