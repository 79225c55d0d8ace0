#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

class LevelShop;

// A simulated player's habits: what it levels with gold and jewels, when it pays a jewel to
// continue, and how many easier battles it plays after giving up on a stage.
struct Policy {
    enum class LevelRule {
        Cheapest,  // the cheapest next level of the kinds it levels
        Greedy,    // the most expected value a spin per gold
        Even,      // the lowest level first, so the kinds stay level
        Weighted,  // levels in the proportion of `weights`
    };
    enum class ContinueRule { Never, LastWave, Always };

    std::string name;
    LevelRule levelRule = LevelRule::Cheapest;
    // Which of the five kinds it levels at all, and (Weighted) in what proportion.
    std::array<double, 5> weights{1, 1, 1, 1, 1};
    ContinueRule continueRule = ContinueRule::LastWave;
    // Jewels held back for continues; the rest buy companion levels.
    int jewelReserve = 2;
    // After a defeat that it does not continue, the player replays the stage before until it
    // has bought `grindLevels` more symbol levels (one replay at least, `grindMax` at most).
    int grindLevels = 8;
    int grindMax = 15;
    // Grinds only once the game has suggested it for the stage (after three losses there);
    // until then it tries the stage again at once.
    bool grindOnlyWhenTold = false;

    static std::optional<Policy> named(const std::string& name);
    static std::vector<std::string> names();

    // The kind whose next level to buy now, or none when the player saves or has too little.
    std::optional<int> nextLevel(const LevelShop& shop) const;
    // The companion whose next level to buy now, or none.
    std::optional<int> nextCompanion(const LevelShop& shop) const;
    bool continues(int jewels, int currentWave, int maxWave) const;
};
