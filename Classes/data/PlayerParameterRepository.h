#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/PlayerKey.h"
#include "data/TutorialProgress.h"

// One change of a player parameter: the amount to add to it.
struct PlayerChange {
    PlayerKey key;
    int64_t delta;
};
using PlayerChanges = std::vector<PlayerChange>;

// The PlayerParameter table: one signed 64-bit value per name. Rows are made by the seed
// script and never inserted here: a name without a row reads 0 and is never written.
class PlayerParameterRepository {
  public:
    PlayerParameterRepository() = delete;

    static int64_t value(const std::string& name);
    static void setValue(const std::string& name, int64_t value);
    static void addToValue(const std::string& name, int64_t delta);
    // Every change in one transaction, with the tutorial step when one is given; false when
    // nothing was stored.
    static bool addAll(const PlayerChanges& changes,
                       std::optional<TutorialStep> step = std::nullopt);
    // The changes inside a transaction the caller holds open; false when a statement failed.
    static bool addWithinTransaction(const PlayerChanges& changes);
};
