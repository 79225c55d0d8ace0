// One simulated player through the campaign, on the real game without drawing.
//   kavosta_balance --player N --seed S --policy NAME [--last-area A] [--max-battles M]
//                   --battles FILE --areas FILE
//   kavosta_balance --header battles|areas
// Appends a row per battle and per area cleared, and prints one summary line; exits 0 when
// the player finished, 1 when the battle limit came first.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "Campaign.h"
#include "DesktopPlatformSetup.h"
#include "Policy.h"
#include "ScriptRunner.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Random.h"
#include "engine/platform/Device.h"
#include "engine/platform/FileUtils.h"
#include "shell/AppDelegate.h"
#include "shell/GameController.h"

namespace {

constexpr int64_t kStartClock = 1'767'000'000;

struct Arguments {
    Campaign::Options campaign;
    std::string policy = "cheapest";
    std::string battles;
    std::string areas;
    std::string resources = KAVOSTA_SOURCE_DIR "/Resources";
};

bool parse(int argc, char** argv, Arguments& args) {
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--player")
            args.campaign.player = std::atoi(value.c_str());
        else if (key == "--seed")
            args.campaign.seed = std::strtoull(value.c_str(), nullptr, 10);
        else if (key == "--policy")
            args.policy = value;
        else if (key == "--last-area")
            args.campaign.lastArea = std::atoi(value.c_str());
        else if (key == "--max-battles")
            args.campaign.maxBattles = std::atoi(value.c_str());
        else if (key == "--battles")
            args.battles = value;
        else if (key == "--areas")
            args.areas = value;
        else if (key == "--resources")
            args.resources = value;
        else
            return false;
    }
    return argc % 2 == 1 && !args.battles.empty() && !args.areas.empty();
}

// Every player starts with a new data folder of its own and leaves nothing behind.
struct DataDir {
    std::filesystem::path path;
    explicit DataDir(uint64_t seed) {
        // The game opens its database for every query and syncs every write: in memory
        // that costs a fraction of what it costs on disk.
        const std::filesystem::path memory = "/dev/shm";
        const std::filesystem::path base =
            std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path();
        path = base / ("kavosta-balance-" + std::to_string(getpid()) + "-" + std::to_string(seed));
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--header") {
        std::printf("%s\n", std::string(argv[2]) == "areas" ? Campaign::areaHeader()
                                                            : Campaign::battleHeader());
        return 0;
    }
    Arguments args;
    if (!parse(argc, argv, args)) {
        std::fprintf(stderr,
                     "usage: kavosta_balance --player N --seed S --policy NAME [--last-area A] "
                     "[--max-battles M] [--resources DIR] --battles FILE --areas FILE\n");
        return 2;
    }
    const std::optional<Policy> policy = Policy::named(args.policy);
    if (!policy) {
        std::fprintf(stderr, "kavosta_balance: no policy \"%s\"\n", args.policy.c_str());
        return 2;
    }
    std::ofstream battles(args.battles, std::ios::app);
    std::ofstream areas(args.areas, std::ios::app);
    if (!battles || !areas) {
        std::fprintf(stderr, "kavosta_balance: cannot write %s or %s\n", args.battles.c_str(),
                     args.areas.c_str());
        return 2;
    }
    DataDir data(args.campaign.seed);
    engine::FileUtils& files = engine::FileUtils::instance();
    files.setResourceRoot(args.resources);
    files.setWritablePath(data.path.string() + "/");
    engine::Device::setLanguage("en");
    // The game's log lines (every reel stop) would drown the rows and cost time.
    engine::setLogSink([](const std::string&) {});
    engine::Clock::set(kStartClock);
    engine::Random::seed(args.campaign.seed);
    engine::HeadlessBackend backend;
    if (!backend.isReady()) {
        std::fprintf(stderr, "kavosta_balance: %s\n", backend.getError().c_str());
        return 3;
    }
    DesktopPlatformSetup::install(false);
    AppDelegate application;
    if (!backend.launch(application)) {
        std::fprintf(stderr, "kavosta_balance: the game did not launch\n");
        return 3;
    }
    GameController::sharedInstance()->initData();
    ScriptRunner runner(backend);
    runner.setDrawing(false);
    bool finished = false;
    int played = 0;
    double hours = 0;
    {
        Campaign campaign(backend, runner, *policy, args.campaign, battles, areas);
        finished = campaign.run();
        played = campaign.getBattles();
        hours = campaign.getHours();
    }
    engine::Director::instance().reset();
    engine::AutoreleasePool::instance().drain();
    std::printf("player %d policy %s finished %d battles %d hours %.1f\n", args.campaign.player,
                policy->name.c_str(), finished ? 1 : 0, played, hours);
    return finished ? 0 : 1;
}
