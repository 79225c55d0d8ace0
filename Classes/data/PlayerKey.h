#pragma once

// The rows the seed script makes, one per name.
inline constexpr const char* kPlayerParameterNames[] = {"Gold",
                                                        "Jewel",
                                                        "Level",
                                                        "Exp",
                                                        "Heart",
                                                        "RecoverTime",
                                                        "WeakAtackLevel",
                                                        "NormalAtackLevel",
                                                        "StrongAtackLevel",
                                                        "HPCureLevel",
                                                        "GetGoldLevel",
                                                        "BGM",
                                                        "SE",
                                                        "PlayerColor",
                                                        "PushPresent",
                                                        "Invitation",
                                                        "AppBGTime"};

// The name of one row of the PlayerParameter table. A key is made only from one of the
// stored names, and that is checked while compiling: a misspelt key does not build. The
// names are what every save holds, so they never change, misspellings included.
class PlayerKey {
  public:
    consteval PlayerKey(const char* name) : name_(checked(name)) {}

    constexpr const char* name() const { return name_; }

  private:
    static constexpr bool same(const char* a, const char* b) {
        while (*a && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }

    static consteval const char* checked(const char* name) {
        for (const char* stored : kPlayerParameterNames)
            if (same(stored, name))
                return stored;
        throw "not the name of a player parameter";
    }

    const char* name_;
};

// The keys by their meaning, for the game's own code.
namespace PlayerKeys {

inline constexpr PlayerKey kGold{"Gold"};
inline constexpr PlayerKey kJewel{"Jewel"};
// The player level, counted from 0, and the experience gathered within it.
inline constexpr PlayerKey kLevel{"Level"};
inline constexpr PlayerKey kExp{"Exp"};
inline constexpr PlayerKey kHeart{"Heart"};
// Unix seconds at which all hearts are back; 0 when none is missing.
inline constexpr PlayerKey kRecoverTime{"RecoverTime"};
inline constexpr PlayerKey kWeakAttackLevel{"WeakAtackLevel"};
inline constexpr PlayerKey kNormalAttackLevel{"NormalAtackLevel"};
inline constexpr PlayerKey kStrongAttackLevel{"StrongAtackLevel"};
inline constexpr PlayerKey kHpCureLevel{"HPCureLevel"};
inline constexpr PlayerKey kGetGoldLevel{"GetGoldLevel"};
// Music and effects on (1) or off (0).
inline constexpr PlayerKey kMusic{"BGM"};
inline constexpr PlayerKey kSoundEffects{"SE"};
inline constexpr PlayerKey kPlayerColor{"PlayerColor"};
// The jewels of a pending pushed present, 0 when none.
inline constexpr PlayerKey kPushPresent{"PushPresent"};
// 1 once an invitation id has been accepted.
inline constexpr PlayerKey kInvitation{"Invitation"};
inline constexpr PlayerKey kAppBackgroundTime{"AppBGTime"};

// The levels of the five levelled slot symbols, by symbol kind (0 weak attack to 4 gold).
inline constexpr int kSymbolLevelCount = 5;
inline constexpr PlayerKey kSymbolLevels[kSymbolLevelCount] = {
    kWeakAttackLevel, kNormalAttackLevel, kStrongAttackLevel, kHpCureLevel, kGetGoldLevel};

}  // namespace PlayerKeys
