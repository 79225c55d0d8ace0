#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/TutorialProgress.h"

namespace engine {
class Array;
class String;
}  // namespace engine
class EnemyData;
class PartyData;
class StageData;

// The one query layer over the game's tables. Every operation makes a fresh manager and
// pattern record and works on the last row, in table order, that matches the pattern;
// nothing is cached. A getter without a row answers 0 or null, a setter without one writes
// nothing. Text results are the stored string objects, autoreleased with their rows.
class GameModel {
  public:
    // The one database file every table manager works on, in the writable directory.
    static constexpr const char* kDatabaseFileName = "new.db";
    // The file's format number (SQLite's user_version), written at each start.
    static constexpr int kDatabaseFormatVersion = 1;

    GameModel() = delete;

    static int64_t getPPValue(const std::string& key);
    static void setPPValue(const std::string& key, int64_t value);
    static void addPPValue(const std::string& key, int64_t delta);
    // Player parameter keys with the amounts to add to them.
    using PPChanges = std::vector<std::pair<std::string, int64_t>>;
    // Adds every change in one transaction, so a step that earns or pays several things
    // keeps all of them or none; false when nothing was stored.
    // A tutorial step given with them is marked done in the same transaction.
    static bool addPPValues(const PPChanges& changes,
                            std::optional<TutorialStep> step = std::nullopt);

    static engine::Array* getAppToApps();
    static engine::String* getAppId(const std::string& appName);
    static engine::String* getAppPackageName(const std::string& appName);
    static void setAppToAppFlag(const std::string& appName);

    static EnemyData* getEnemy(int type, int area);

    static engine::Array* getAreaDatas();
    // The Japanese name on a Japanese device, the English one elsewhere.
    static engine::String* getAreaDataName(int area);
    static bool getAreaDataClearFlag(int area);
    static void setAreaDataClearFlag(int area, bool flag);
    static bool getAreaDataUnlockFlag(int area);
    static void setAreaDataUnlockFlag(int area, bool flag);

    static engine::Array* getStageDatas(int area);
    static bool getStageDataClearFlag(int area, int stage);
    static void setStageDataClearFlag(int area, int stage, bool flag);
    static bool getStageDataUnlockFlag(int area, int stage);
    static void setStageDataUnlockFlag(int area, int stage, bool flag);
    // The first start's unlocks, area 0 and its stage 0, in one transaction: a start killed
    // between them cannot leave the one without the other. False when nothing was stored.
    static bool unlockFirstStage();
    static int getStageDataWave(int area, int stage);
    static int getStageDataExp(int area, int stage);
    static int getStageDataGold(int area, int stage);

    static engine::Array* getWaveDatas(int stage, int wave);

    static engine::Array* getPartyDatas();
    static PartyData* getPartyData(int type);
    static int getPartyLevel(int type);
    static void setPartyLevel(int type, int level);
    // The party level and the changes together, in one transaction; false when nothing
    // was stored.
    static bool setPartyLevel(int type, int level, const PPChanges& changes,
                              std::optional<TutorialStep> step = std::nullopt);

    static engine::Array* getPresents();
    static int getPresentNum(const std::string& presentId);
    // The Japanese text on a Japanese device, the English one elsewhere.
    static engine::String* getPresentStr(const std::string& presentId);
    static void setPresentFlag(const std::string& presentId);

    // The first step of the data start-up: checks the database file once (see
    // ZelkBaseManager::checkIntegrity; a damaged file is replaced by a fresh one), then
    // makes sure it holds what the game needs (importMasterData). False, with one log line,
    // when the store cannot be written: the game must not start on it.
    static bool checkDatabase();

    // Rewards. The jewels, the flag that stops a second payment and the claim that asked for
    // the reward (ClaimBook) are written in one transaction, so a reward is paid whole and
    // once or not at all; an amount of 0 or below pays nothing but still clears its flag.
    // Each returns the jewels paid (0 for nothing to pay), or nothing when the change could
    // not be stored.
    // The open push-present claim's jewels (else "PushPresent") into "Jewel", and
    // "PushPresent" back to 0.
    static std::optional<int64_t> payPushPresent();
    // The present's jewels, while its gettable flag is set.
    static std::optional<int64_t> payPresent(const std::string& presentId);
    // Clears the present's flag and closes its claim without paying (a refusal).
    static bool refusePresent(const std::string& presentId);
    // The promoted app's jewels, while its gettable flag is set.
    static std::optional<int64_t> payAppToApp(const std::string& appName);
    // The invitation's jewels, while "Invitation" is 0; it becomes 1.
    static std::optional<int64_t> payInvitation(int64_t jewels);
    // Closes a claim the server refused for a reason of its own.
    static bool giveUpClaim(const std::string& kind, const std::string& key);

    // In one transaction: makes every missing table, runs "default.sql" once when it made
    // any, and fills each empty master-data table from its CSV file, in the order
    // EnemyData, AreaData, StageData, WavaData, PartyData; a table holding any row is left
    // alone and its file is not read. A start that dies half-way leaves the file as it
    // was, and the next start does it all. False, with one log line, when the transaction
    // could not be committed (nothing of it is stored) or the file cannot be written.
    static bool importMasterData();
    // The lines of a resource file, each an array of its non-empty comma-separated fields.
    static engine::Array* createArrayFromCsv(const std::string& fileName);
    // The same for a file's content.
    static engine::Array* createArrayFromCsvText(const std::string& text);
    // The non-empty pieces of the text between separators.
    static engine::Array* split(const std::string& text, char separator);
};

StageData* getStageData(int area, int stage);
