/*
 * Turns a policy name into a simulated player's habits and answers what that player does next.
 * `named` starts from the struct's defaults and changes the fields that set a policy apart; the
 * decision methods only read those fields and their arguments. `nextLevel` and `nextCompanion`
 * each pick one purchase and leave the buying to the caller, so they have to be asked again after
 * a purchase has changed the levels, prices and purse.
 */
#include "Policy.h"

#include <algorithm>

#include "LevelShop.h"
#include "data/Progression.h"
#include "slot/SlotMarks.h"

namespace {

// Symbols of each kind in the nine cells of an average spin (the reels' draw shares).
constexpr double kCellsPerSpin[] = {9 * 0.3808, 9 * 0.1904, 9 * 0.0952, 9 * 0.1428, 9 * 0.1428};
// What a point of healing is worth against a point of damage to the greedy player: it only
// matters against the blows that come. Gold is worth nothing in battle; the greedy player
// keeps its level with the lowest attack level so the purse keeps up.
constexpr double kGreedyWorth[] = {1, 1, 1, 0.5};
// Companions by preference: magic, gold, healing, experience.
constexpr int kCompanionOrder[] = {3, 1, 2, 0};

// Kinds 0 to 3 have a curve each, and any other number falls through to the gold curve, so a new
// kind needs its own case here.
int64_t baseValue(int kind, int64_t level) {
    switch (kind) {
        case 0:
            return Progression::pointWeakAtack(level);
        case 1:
            return Progression::pointNormalAtack(level);
        case 2:
            return Progression::pointStrongAtack(level);
        case 3:
            return Progression::pointHpCure(level);
        default:
            return Progression::pointGetGold(level);
    }
}

Policy make(const std::string& name, Policy::LevelRule rule) {
    Policy policy;
    policy.name = name;
    policy.levelRule = rule;
    return policy;
}

}  // namespace

// Nothing ties this list to the branches in `named`: a new policy has to be added to both.
std::vector<std::string> Policy::names() {
    return {"cheapest",   "greedy",          "even",    "attack",     "nogold",
            "nocontinue", "always-continue", "nogrind", "grind-once", "stubborn"};
}

// The match is exact, case included; an unknown name gives an empty optional, on which `main`
// stops with a message.
std::optional<Policy> Policy::named(const std::string& name) {
    if (name == "cheapest")
        return make(name, LevelRule::Cheapest);
    if (name == "greedy")
        return make(name, LevelRule::Greedy);
    if (name == "even")
        return make(name, LevelRule::Even);
    if (name == "attack") {
        Policy policy = make(name, LevelRule::Weighted);
        // From level 0 throughout, the scores start at 1/3, 1/2, 1, 1 and 1, so the first
        // purchases are kinds 0, 1 and 0 again before the other kinds draw level.
        policy.weights = {3, 2, 1, 1, 1};
        return policy;
    }
    if (name == "nogold") {
        Policy policy = make(name, LevelRule::Cheapest);
        // A weight of zero makes `nextLevel` skip the kind; under Cheapest the size of the other
        // weights has no effect.
        policy.weights = {1, 1, 1, 1, 0};
        return policy;
    }
    if (name == "nocontinue") {
        Policy policy = make(name, LevelRule::Cheapest);
        policy.continueRule = ContinueRule::Never;
        return policy;
    }
    if (name == "always-continue") {
        Policy policy = make(name, LevelRule::Cheapest);
        policy.continueRule = ContinueRule::Always;
        // Paying on any wave can use more jewels than paying on the last one, so four stay out of
        // reach of `nextCompanion` instead of two.
        policy.jewelReserve = 4;
        return policy;
    }
    if (name == "nogrind") {
        Policy policy = make(name, LevelRule::Cheapest);
        policy.grindMax = 0;
        return policy;
    }
    if (name == "stubborn") {
        Policy policy = make(name, LevelRule::Cheapest);
        policy.grindOnlyWhenTold = true;
        return policy;
    }
    if (name == "grind-once") {
        Policy policy = make(name, LevelRule::Cheapest);
        // With no levels to wait for and a cap of one, the rule of one replay at least comes to a
        // single replay.
        policy.grindLevels = 0;
        policy.grindMax = 1;
        return policy;
    }
    return std::nullopt;
}

// Scores the allowed kinds, takes the lowest score and looks at the purse only then. A favourite
// that costs 90 with 80 gold in hand gives none, even if another kind costs 50: the player saves
// for it.
std::optional<int> Policy::nextLevel(const LevelShop& shop) const {
    int best = -1;
    double bestScore = 0;
    for (int kind = 0; kind < LevelShop::kKinds; ++kind) {
        // This also keeps a zero weight away from the division in the Weighted rule.
        if (weights[kind] <= 0)
            continue;
        const auto price = static_cast<double>(shop.price(kind));
        const int level = shop.level(kind);
        double score = 0;  // lower is better
        switch (levelRule) {
            case LevelRule::Cheapest:
                score = price;
                break;
            case LevelRule::Greedy: {
                if (kind == slotMarkGetGold) {
                    // The two extremes put gold before or after the scored kinds. With attack
                    // levels 4, 6 and 5, gold at level 3 is bought next, while gold at level 4
                    // waits.
                    const int lowestAttack =
                        std::min({shop.level(0), shop.level(1), shop.level(2)});
                    score = level < lowestAttack ? -1e300 : 1e300;
                    break;
                }
                const int64_t gain = baseValue(kind, level + 2) - baseValue(kind, level + 1);
                // Negated because the lowest score wins. At a price of 100, a gain of 2 on kind 0
                // scores about -0.069 and a gain of 5 on kind 1 about -0.086, so kind 1 is bought.
                score =
                    -kCellsPerSpin[kind] * kGreedyWorth[kind] * static_cast<double>(gain) / price;
                break;
            }
            case LevelRule::Even:
                // Lowest level first; the price breaks ties.
                score = level * 1e18 + price;
                break;
            case LevelRule::Weighted:
                score = (level + 1) / weights[kind] * 1e18 + price;
                break;
        }
        // The strict comparison leaves equal scores with the lower kind number.
        if (best < 0 || score < bestScore) {
            best = kind;
            bestScore = score;
        }
    }
    // `best` is tested first, since -1 would index outside the shop's prices.
    if (best < 0 || shop.gold() < shop.price(best))
        return std::nullopt;
    return best;
}

std::optional<int> Policy::nextCompanion(const LevelShop& shop) const {
    // The lowest companion in order of preference, so magic leads and the others follow.
    int best = -1;
    // Equal levels stay with the earlier type: with all at level 2, type 3 is picked, and once it
    // reaches 3, type 1 follows.
    for (int type : kCompanionOrder) {
        if (best < 0 || shop.companionLevel(type) < shop.companionLevel(best))
            best = type;
    }
    // The reserve must remain after paying. With a reserve of 2 and a price of 3, five jewels buy
    // and four do not.
    if (shop.jewels() - shop.companionPrice(best) < jewelReserve)
        return std::nullopt;
    return best;
}

bool Policy::continues(int jewels, int currentWave, int maxWave) const {
    // A continue costs a jewel, so an empty purse overrides even the Always rule.
    if (jewels < 1)
        return false;
    switch (continueRule) {
        case ContinueRule::Never:
            return false;
        case ContinueRule::LastWave:
            return currentWave >= maxWave;
        case ContinueRule::Always:
            return true;
    }
    return false;
}
