#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/PlayerKey.h"
#include "data/PlayerParameterRepository.h"
#include "data/TutorialProgress.h"

namespace engine {
class Array;
class String;
}  // namespace engine
class EnemyData;
class PartyData;
class StageData;

// The one query layer over the game's tables, in front of one repository per table, the
// reward payments and the start-up import: every member is a one-line forward to the class
// named at its group, which the game's own code may call directly. Every operation makes a
// fresh manager and pattern record and works on the last row, in table order, that matches
// the pattern; nothing is cached. A getter without a row answers 0 or null, a setter without
// one writes nothing. Text results are the stored string objects, autoreleased with their
// rows.
class GameModel {
  public:
    // The one database file every table manager works on, in the writable directory.
    static constexpr const char* kDatabaseFileName = "new.db";
    // The file's format number (SQLite's user_version), written at each start.
    static constexpr int kDatabaseFormatVersion = 1;

    GameModel() = delete;

    // PlayerParameterRepository. A key is one of the stored names (PlayerKeys).
    static int64_t getPPValue(PlayerKey key);
    static void setPPValue(PlayerKey key, int64_t value);
    static void addPPValue(PlayerKey key, int64_t delta);
    // Player parameter keys with the amounts to add to them.
    using PPChanges = PlayerChanges;
    // Adds every change in one transaction, so a step that earns or pays several things
    // keeps all of them or none; false when nothing was stored.
    // A tutorial step given with them is marked done in the same transaction.
    static bool addPPValues(const PPChanges& changes,
                            std::optional<TutorialStep> step = std::nullopt);

    // AppToAppRepository.
    static engine::Array* getAppToApps();
    static engine::String* getAppId(const std::string& appName);
    static engine::String* getAppPackageName(const std::string& appName);
    static void setAppToAppFlag(const std::string& appName);

    // EnemyDataRepository.
    static EnemyData* getEnemy(int type, int area);

    // AreaDataRepository.
    static engine::Array* getAreaDatas();
    // The Japanese name on a Japanese device, the English one elsewhere.
    static engine::String* getAreaDataName(int area);
    static bool getAreaDataClearFlag(int area);
    static void setAreaDataClearFlag(int area, bool flag);
    static bool getAreaDataUnlockFlag(int area);
    static void setAreaDataUnlockFlag(int area, bool flag);

    // StageDataRepository.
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

    // WaveDataRepository.
    static engine::Array* getWaveDatas(int stage, int wave);

    // PartyDataRepository.
    static engine::Array* getPartyDatas();
    static PartyData* getPartyData(int type);
    static int getPartyLevel(int type);
    static void setPartyLevel(int type, int level);
    // The party level and the changes together, in one transaction; false when nothing
    // was stored.
    static bool setPartyLevel(int type, int level, const PPChanges& changes,
                              std::optional<TutorialStep> step = std::nullopt);

    // PresentRepository.
    static engine::Array* getPresents();
    static int getPresentNum(const std::string& presentId);
    // The Japanese text on a Japanese device, the English one elsewhere.
    static engine::String* getPresentStr(const std::string& presentId);
    static void setPresentFlag(const std::string& presentId);

    // MasterDataImport: the first step of the data start-up. False when the store cannot be
    // written: the game must not start on it.
    static bool checkDatabase();
    static bool importMasterData();
    static engine::Array* createArrayFromCsv(const std::string& fileName);
    static engine::Array* createArrayFromCsvText(const std::string& text);
    static engine::Array* split(const std::string& text, char separator);

    // RewardPayments: each returns the jewels paid (0 for nothing to pay), or nothing when
    // the change could not be stored.
    static std::optional<int64_t> payPushPresent();
    static std::optional<int64_t> payPresent(const std::string& presentId);
    static bool refusePresent(const std::string& presentId);
    static std::optional<int64_t> payAppToApp(const std::string& appName);
    static std::optional<int64_t> payInvitation(int64_t jewels);
    static bool giveUpClaim(const std::string& kind, const std::string& key);
};

// StageDataRepository.
StageData* getStageData(int area, int stage);
