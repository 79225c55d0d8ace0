// The first start's master-data import (one transaction per table) against the same
// rows written as one autocommitted insert each, plus one player-parameter read and write.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AreaDataManager.h"
#include "EnemyDataManager.h"
#include "GameModel.h"
#include "PartyDataManager.h"
#include "StageDataManager.h"
#include "WaveDataManager.h"
#include "ZelkBaseEntity.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"

namespace {

namespace fs = std::filesystem;

const char* const kPlayerParameterKeys[] = {"Gold",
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

// One master-data file: its columns (fields 1 onwards) and its lines.
struct MasterDataFile {
    std::string fileName;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

// Game-sized master data: 20 areas of 5 stages, 3 waves of 3 enemies for each of the 5
// stage numbers, 6 enemy kinds in every area, 4 party members.
std::vector<MasterDataFile> gameSizedMasterData() {
    MasterDataFile enemies{"EnemyData.csv", {"name", "jaName", "type", "area", "hp", "atack"}, {}};
    MasterDataFile areas{"AreaData.csv", {"area", "name", "jaName", "unlock", "clearFlag"}, {}};
    MasterDataFile stages{
        "StageData.csv", {"area", "stage", "wave", "exp", "gold", "unlock", "clearFlag"}, {}};
    MasterDataFile waves{"WaveData.csv", {"stage", "wave", "type"}, {}};
    MasterDataFile party{
        "PartyData.csv", {"name", "jaName", "abilityName", "abilityJaName", "type", "level"}, {}};
    for (int area = 0; area < 20; ++area) {
        std::string a = std::to_string(area);
        areas.rows.push_back({a, "Area " + a, "エリア" + a, "0", "0"});
        for (int stage = 0; stage < 5; ++stage)
            stages.rows.push_back({a, std::to_string(stage), stage == 4 ? "5" : "3",
                                   std::to_string(10 * (area + 1) + stage),
                                   std::to_string(100 * (area + 1) + stage), "0", "0"});
        for (int type = 0; type < 6; ++type)
            enemies.rows.push_back({"Monster " + a + "-" + std::to_string(type),
                                    "モンスター" + a + "-" + std::to_string(type),
                                    std::to_string(type), a, std::to_string(30 * (area + 1) + type),
                                    std::to_string(5 * (area + 1) + type)});
    }
    for (int stage = 0; stage < 5; ++stage)
        for (int wave = 0; wave < 3; ++wave)
            for (int slot = 0; slot < 3; ++slot)
                waves.rows.push_back({std::to_string(stage), std::to_string(wave),
                                      std::to_string((wave + slot) % 5)});
    const char* members[][4] = {{"Sage", "賢者", "Wisdom", "知恵"},
                                {"Merchant", "商人", "Fortune", "金運"},
                                {"Cleric", "僧侶", "Blessing", "祝福"},
                                {"Knight", "騎士", "Valor", "武勇"}};
    for (int type = 0; type < 4; ++type)
        party.rows.push_back({members[type][0], members[type][1], members[type][2],
                              members[type][3], std::to_string(type), "0"});
    return {enemies, areas, stages, waves, party};
}

class BenchmarkFiles {
  public:
    BenchmarkFiles()
        : root_(fs::temp_directory_path() / ("kavosta-bench-" + std::to_string(getpid()))) {
        fs::create_directories(root_ / "resources" / "HD");
        std::ofstream script(root_ / "resources" / "HD" / "default.sql");
        int id = 1;
        for (const char* key : kPlayerParameterKeys)
            script << "INSERT INTO PlayerParameter (id, name, value) VALUES (" << id++ << ", '"
                   << key << "', " << (std::string(key) == "Heart" ? 5 : 0) << ");\n";
        for (const MasterDataFile& file : masterData_) {
            std::ofstream csv(root_ / "resources" / "HD" / file.fileName);
            int line = 0;
            for (const auto& row : file.rows) {
                csv << line++;
                for (const std::string& field : row)
                    csv << ',' << field;
                csv << '\n';
            }
        }
        engine::FileUtils::instance().setResourceRoot((root_ / "resources").string());
        engine::FileUtils::instance().setSearchPaths({"HD"});
        engine::FileUtils::instance().setWritablePath((root_ / "data").string());
    }
    ~BenchmarkFiles() { fs::remove_all(root_); }

    void removeDatabase() const {
        engine::AutoreleasePool::instance().drain();
        fs::remove(root_ / "data" / "new.db");
    }
    const std::vector<MasterDataFile>& masterData() const { return masterData_; }

  private:
    fs::path root_;
    std::vector<MasterDataFile> masterData_ = gameSizedMasterData();
};

BenchmarkFiles* files = nullptr;

// The first thing a start does: the sound settings make the player-parameter table.
void readSoundSettings() {
    benchmark::DoNotOptimize(GameModel::getPPValue("BGM"));
    benchmark::DoNotOptimize(GameModel::getPPValue("SE"));
}

void BM_FirstStartImport(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        files->removeDatabase();
        state.ResumeTiming();
        readSoundSettings();
        GameModel::importMasterData();
    }
    files->removeDatabase();
}

template <typename Manager>
void insertEachRowOnItsOwn(const MasterDataFile& file) {
    Manager* manager = Manager::create();
    ZelkBaseEntity* record = ZelkBaseEntity::create();
    for (const auto& row : file.rows) {
        for (size_t column = 0; column < file.columns.size(); ++column)
            record->setObject(engine::String::create(row[column]), file.columns[column]);
        manager->save(record);
    }
}

void BM_FirstStartOneAutocommittedInsertPerRow(benchmark::State& state) {
    const std::vector<MasterDataFile>& data = files->masterData();
    for (auto _ : state) {
        state.PauseTiming();
        files->removeDatabase();
        state.ResumeTiming();
        readSoundSettings();
        insertEachRowOnItsOwn<EnemyDataManager>(data[0]);
        insertEachRowOnItsOwn<AreaDataManager>(data[1]);
        insertEachRowOnItsOwn<StageDataManager>(data[2]);
        insertEachRowOnItsOwn<WaveDataManager>(data[3]);
        insertEachRowOnItsOwn<PartyDataManager>(data[4]);
    }
    files->removeDatabase();
}

void BM_GetPPValue(benchmark::State& state) {
    files->removeDatabase();
    readSoundSettings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameModel::getPPValue("Gold"));
        engine::AutoreleasePool::instance().drain();
    }
    files->removeDatabase();
}

void BM_SetPPValue(benchmark::State& state) {
    files->removeDatabase();
    readSoundSettings();
    int64_t gold = 0;
    for (auto _ : state) {
        GameModel::setPPValue("Gold", ++gold);
        engine::AutoreleasePool::instance().drain();
    }
    files->removeDatabase();
}

BENCHMARK(BM_FirstStartImport)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstStartOneAutocommittedInsertPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetPPValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetPPValue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    BenchmarkFiles benchmarkFiles;
    files = &benchmarkFiles;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
