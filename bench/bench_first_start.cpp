// The first start's store (every table made and filled in one transaction) against the
// same rows written as one autocommitted insert each, plus one player-parameter read and
// write. At the end it sets the first start beside its floor, the same tables and rows fed
// to the sqlite3 program with one transaction per table, and prints the ratio.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "data/AreaDataManager.h"
#include "data/EnemyDataManager.h"
#include "data/GameModel.h"
#include "data/PartyDataManager.h"
#include "data/PlayerKey.h"
#include "data/StageDataManager.h"
#include "data/WaveDataManager.h"
#include "engine/base/Array.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "kit/DatabaseConnections.h"
#include "kit/ZelkBaseEntity.h"

namespace {

namespace fs = std::filesystem;

// One master-data file: its columns (fields 1 onwards) and its lines.
struct MasterDataFile {
    std::string fileName;
    // Serve both as record keys and as SQL column names. The row number that starts each CSV line
    // has no entry here.
    std::vector<std::string> columns;
    // Each row needs one value per column, in the same order: the readers index a row by column
    // number without checking its length.
    std::vector<std::vector<std::string>> rows;
};

// Game-sized master data: 20 areas of 5 stages, 3 waves of 3 enemies for each of the 5
// stage numbers, 6 enemy kinds in every area, 4 party members.
std::vector<MasterDataFile> gameSizedMasterData() {
    // These names go into INSERT statements against the game's own table definitions, so their
    // spelling, atack included, has to match that schema.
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
        // Experience and gold grow with the area: area 2, stage 4 gets 10 * 3 + 4 = 34 and 100 * 3
        // + 4 = 304.
        for (int stage = 0; stage < 5; ++stage)
            stages.rows.push_back({a, std::to_string(stage), stage == 4 ? "5" : "3",
                                   std::to_string(10 * (area + 1) + stage),
                                   std::to_string(100 * (area + 1) + stage), "0", "0"});
        // Area 2, type 3 gets 30 * 3 + 3 = 93 hp and 5 * 3 + 3 = 18 atack.
        for (int type = 0; type < 6; ++type)
            enemies.rows.push_back({"Monster " + a + "-" + std::to_string(type),
                                    "モンスター" + a + "-" + std::to_string(type),
                                    std::to_string(type), a, std::to_string(30 * (area + 1) + type),
                                    std::to_string(5 * (area + 1) + type)});
    }
    // Each wave shifts the enemy types by one: wave 0 holds types 0, 1, 2 and wave 2 holds 2, 3,
    // 4.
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
    // The order is a contract: the insert benchmark picks files by index and floorScript pairs
    // them with its table names. Together they hold 120 + 20 + 100 + 45 + 4 = 289 rows.
    return {enemies, areas, stages, waves, party};
}

// Owns a temporary folder with generated resources and the database, and points the global
// FileUtils at it. It must therefore exist before the first call into the game's data code and
// outlive the last one; the destructor deletes the whole tree.
class BenchmarkFiles {
  public:
    // The process id in the folder's name keeps runs that overlap in time apart.
    BenchmarkFiles()
        : root_(fs::temp_directory_path() / ("kavosta-bench-" + std::to_string(getpid()))) {
        fs::create_directories(root_ / "resources" / "HD");
        std::ofstream script(root_ / "resources" / "HD" / "default.sql");
        // Ids count from 1 in the order of kPlayerParameterNames; floorScript numbers its rows the
        // same way.
        int id = 1;
        for (const char* key : kPlayerParameterNames)
            script << "INSERT INTO PlayerParameter (id, name, value) VALUES (" << id++ << ", '"
                   << key << "', " << (std::string(key) == "Heart" ? 5 : 0) << ");\n";
        for (const MasterDataFile& file : masterData_) {
            // The stream closes at the end of each pass, so the file is complete before anything
            // reads it.
            std::ofstream csv(root_ / "resources" / "HD" / file.fileName);
            // Every line starts with its number, from 0, so the first area becomes "0,0,Area
            // 0,エリア0,0,0". Fields are written without quotes, so no value may hold a comma or a
            // line break.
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

    // The order matters: pooled objects are released, then connections closed, then files deleted.
    // A connection left open would go on using the unlinked file, and a leftover journal could be
    // taken for one of the next database. Files that are not there are no error, so it can be
    // called at any time, even twice in a row.
    void removeDatabase() const {
        engine::AutoreleasePool::instance().drain();
        DatabaseConnections::closeAll();
        for (const char* suffix : {"", "-wal", "-shm", "-journal"})
            fs::remove(root_ / "data" / (std::string("new.db") + suffix));
    }
    fs::path databasePath() const { return root_ / "data" / "new.db"; }
    fs::path path(const std::string& name) const { return root_ / name; }
    const std::vector<MasterDataFile>& masterData() const { return masterData_; }

  private:
    fs::path root_;
    // Filled by its initializer before the constructor's body runs, which writes the CSV files
    // from it.
    std::vector<MasterDataFile> masterData_ = gameSizedMasterData();
};

// Points at main's local object and is null until main sets it. The benchmarks are registered
// before that, but their bodies run only afterwards.
BenchmarkFiles* files = nullptr;

// The first thing a start does: the sound settings make the player-parameter table.
void readSoundSettings() {
    benchmark::DoNotOptimize(GameModel::getPPValue("BGM"));
    benchmark::DoNotOptimize(GameModel::getPPValue("SE"));
}

// Deleting the old store happens with the timer paused, so every iteration times a start that
// finds no database. The removal after the loop leaves none behind for the next benchmark.
void BM_FirstStartImport(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        files->removeDatabase();
        state.ResumeTiming();
        GameModel::checkDatabase();
        readSoundSettings();
    }
    files->removeDatabase();
}

template <typename Manager>
void insertEachRowOnItsOwn(const MasterDataFile& file) {
    Manager* manager = Manager::create();
    // One record serves the whole file, as each row sets every column again before it is saved.
    // The pool is not drained here; removeDatabase does that outside the timed part.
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
        // Index and manager must agree with the order of gameSizedMasterData. A wrong pair would
        // still compile, but would hand one table's columns to another table's manager.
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
    // Makes the parameter table before the loop, so that the timed reads do not include creating
    // it.
    readSoundSettings();
    for (auto _ : state) {
        benchmark::DoNotOptimize(GameModel::getPPValue("Gold"));
        // Part of the measured time. Without it the pool could grow with the iteration count,
        // which the library chooses here.
        engine::AutoreleasePool::instance().drain();
    }
    files->removeDatabase();
}

void BM_SetPPValue(benchmark::State& state) {
    files->removeDatabase();
    readSoundSettings();
    int64_t gold = 0;
    for (auto _ : state) {
        // The value rises with each pass, 1, 2, 3 and so on, so no write repeats the one before
        // it.
        GameModel::setPPValue("Gold", ++gold);
        engine::AutoreleasePool::instance().drain();
    }
    files->removeDatabase();
}

// The floor's script: the game's own table definitions, then each table's rows in one
// transaction of their own, the player parameters first.
std::string floorScript(const std::vector<std::string>& tableDefinitions) {
    std::string script;
    // SQLite keeps a definition without its closing semicolon, so one is added. All tables have to
    // exist before the first insert.
    for (const std::string& definition : tableDefinitions)
        script += definition + ";\n";
    script += "BEGIN;\n";
    int id = 1;
    for (const char* key : kPlayerParameterNames)
        script += "INSERT INTO PlayerParameter (id, name, value) VALUES (" + std::to_string(id++) +
                  ", '" + key + "', 0);\n";
    script += "COMMIT;\n";
    // Runs parallel to masterData(), entry by entry. These are table names, not file names: the
    // rows of WaveData.csv go into WavaData, and the name has to match the definitions read from
    // the game's database.
    const char* tables[] = {"EnemyData", "AreaData", "StageData", "WavaData", "PartyData"};
    for (size_t t = 0; t < files->masterData().size(); ++t) {
        const MasterDataFile& file = files->masterData()[t];
        script += "BEGIN;\n";
        for (const auto& row : file.rows) {
            std::string columns, values;
            // Builds both lists side by side, with a comma before all but the first entry. The
            // first wave row gives INSERT INTO WavaData (stage, wave, type) VALUES ('0', '0',
            // '0'). Values are quoted but not escaped, so none may hold an apostrophe.
            for (size_t c = 0; c < file.columns.size(); ++c) {
                columns += (c ? ", " : "") + file.columns[c];
                values += std::string(c ? ", " : "") + "'" + row[c] + "'";
            }
            script += std::string("INSERT INTO ") + tables[t] + " (" + columns + ") VALUES (" +
                      values + ");\n";
        }
        script += "COMMIT;\n";
    }
    return script;
}

// The definitions of every table a first start of the game makes, read from its file.
std::vector<std::string> gameTableDefinitions() {
    files->removeDatabase();
    GameModel::checkDatabase();
    // The game has to let go of the database before it is opened directly below; closing its last
    // connection also brings what is still in a write-ahead log into the main file.
    engine::AutoreleasePool::instance().drain();
    DatabaseConnections::closeAll();
    std::vector<std::string> definitions;
    sqlite3* db = nullptr;
    sqlite3_open(files->databasePath().c_str(), &db);
    sqlite3_stmt* statement = nullptr;
    // sqlite_sequence is left out because SQLite makes that table itself and reserves the sqlite_
    // prefix, so replaying its definition would fail.
    sqlite3_prepare_v2(db,
                       "SELECT sql FROM sqlite_master WHERE type = 'table' AND sql IS NOT NULL "
                       "AND name != 'sqlite_sequence'",
                       -1, &statement, nullptr);
    // The text belongs to SQLite and is valid only until the next step, so each definition is
    // copied into a string at once. The query's NOT NULL condition keeps a null pointer from
    // reaching that copy.
    while (sqlite3_step(statement) == SQLITE_ROW)
        definitions.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
    // The statement goes first, as sqlite3_close refuses to close a connection that still has one.
    sqlite3_finalize(statement);
    sqlite3_close(db);
    files->removeDatabase();
    return definitions;
}

// Seconds the sqlite3 program takes to run the script on a new file (argv, no shell).
double secondsThroughTheCli(const fs::path& script) {
    files->removeDatabase();
    // The clock starts before the fork, so the time includes starting the program; the caller
    // subtracts a run on an empty script to take that out again.
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    // The child reads the script as its standard input, and -bail makes the program stop with an
    // error status at the first failing statement. _exit is reached only if the program could not
    // be started; it skips the exit handlers and buffered output copied from the parent.
    if (child == 0) {
        const int in = ::open(script.c_str(), O_RDONLY);
        ::dup2(in, 0);
        ::execlp("sqlite3", "sqlite3", "-bail", files->databasePath().c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Ends the whole program, since the time of a failed run would distort the medians.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr,
                     "bench_first_start: sqlite3 failed on %s (install it: scripts/setup)\n",
                     script.c_str());
        std::exit(1);
    }
    return seconds;
}

// Times the same two steps as BM_FirstStartImport, but as a single run that can take turns with
// the sqlite3 program.
double secondsOfTheGamesFirstStart() {
    files->removeDatabase();
    const auto start = std::chrono::steady_clock::now();
    GameModel::checkDatabase();
    readSoundSettings();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; an even count gives
// the upper of the two middle values, index 2 of 4.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Rounds alternate between the two sides so that a drift of the machine hits both. The
// floor is the program's time less its own start on an empty script, so that both sides
// count only the store's work.
void reportTheFirstStartAgainstItsFloor() {
    // An odd count has a true middle: index 7 of the 15 sorted times.
    constexpr int kRounds = 15;
    const fs::path script = files->path("floor.sql");
    const fs::path logged = files->path("floor-wal.sql");
    const fs::path empty = files->path("empty.sql");
    // Runs one untimed first start to learn the table definitions, so it is done once, ahead of
    // the rounds.
    const std::string rows = floorScript(gameTableDefinitions());
    // The temporary stream is closed at the end of its statement, so the script is completely on
    // disk before a child process opens it.
    std::ofstream(script) << rows;
    // The same with the game's journal, so that the ratio is not just fewer syncs.
    std::ofstream(logged) << "PRAGMA journal_mode=WAL;\nPRAGMA synchronous=FULL;\n" << rows;
    std::ofstream(empty) << "";
    std::vector<double> game, cli, cliLogged, start;
    for (int round = 0; round < kRounds; ++round) {
        game.push_back(secondsOfTheGamesFirstStart());
        cli.push_back(secondsThroughTheCli(script));
        cliLogged.push_back(secondsThroughTheCli(logged));
        start.push_back(secondsThroughTheCli(empty));
    }
    files->removeDatabase();
    // With 9 ms for the script and 4 ms for the empty one the floor is 5 ms, and a game start of 7
    // ms gives a ratio of 1.4. The lower bound of a microsecond keeps the division meaningful when
    // noise makes the empty run as slow as the full one.
    const double floor = std::max(median(cli) - median(start), 1e-6);
    const double floorLogged = std::max(median(cliLogged) - median(start), 1e-6);
    std::printf(
        "first start: game %.2f ms; floor %.2f ms (sqlite3 %.2f ms less its own start "
        "%.2f ms), ratio %.2f (goal <= 1.5); floor with the game's journal %.2f ms, "
        "ratio %.2f\n",
        1e3 * median(game), 1e3 * floor, 1e3 * median(cli), 1e3 * median(start),
        median(game) / floor, 1e3 * floorLogged, median(game) / floorLogged);
}

// The count is fixed because the library would otherwise repeat until enough timed work has
// gathered, and every repeat also pays for the untimed deletion.
BENCHMARK(BM_FirstStartImport)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstStartOneAutocommittedInsertPerRow)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_GetPPValue)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetPPValue)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to outlive both the benchmarks and the report, which use it through the global pointer.
    BenchmarkFiles benchmarkFiles;
    files = &benchmarkFiles;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Not a registered benchmark, so a filter on the command line does not skip it.
    reportTheFirstStartAgainstItsFloor();
    return 0;
}
