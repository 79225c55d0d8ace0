/*
 * Runs the game's menu against the development server and follows promoted apps from the server's
 * list to the model and the icon files on disk. The apps are added before the menu starts, because
 * its start fetches the list. Later visits are made with stateCheck, and waitNetwork must follow
 * before results are read.
 */
#include <filesystem>

#include "DevServerGameTest.h"
#include "data/GameModel.h"
#include "engine/base/Array.h"
#include "engine/platform/Image.h"
#include "service/ServerClient.h"

namespace {

using GamePromotion = DevServerGameTest;

}  // namespace

TEST_F(GamePromotion, AppsAreSavedOnceIconsFetchedOnceAndUnsafeOrHugeOnesRefused) {
    addApp("Kavosta Puzzle", "game.puzzle", 10, 80, 80);
    addApp("../escape", "game.escape", 5, 40, 40);
    addApp("Big", "game.big", 5, 1100, 20);
    startPlayedMenu();
    EXPECT_EQ(GameModel::getAppToApps()->count(), 3u);
    std::vector<nlohmann::json> icons = requests("icons");
    // Three apps but two requests: ../escape is not asked for. Big is downloaded with a 200 and
    // dropped afterwards because of its 1100 pixel width.
    ASSERT_EQ(icons.size(), 2u) << "no request for a name that would leave its folder";
    for (const nlohmann::json& icon : icons)
        EXPECT_EQ(icon["status"], 200);
    std::string puzzle = ServerClient::appToAppIconPath("Kavosta Puzzle");
    ASSERT_TRUE(std::filesystem::exists(puzzle));
    EXPECT_EQ(engine::Image::decodeFile(puzzle).getWidth(), 80);
    EXPECT_FALSE(std::filesystem::exists(ServerClient::appToAppIconPath("Big")))
        << "wider than 1024 is not saved";
    EXPECT_FALSE(std::filesystem::exists(dataDir().parent_path() / "escape.png"));

    // Claimed here, the app stays claimed; its icon is on disk, only Big's is tried again.
    GameModel::setAppToAppFlag("Kavosta Puzzle");
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getAppToApps()->count(), 2u);
    EXPECT_EQ(requestsTo("icons"), 3);
    // The third request has the same target as the second, which was Big's.
    EXPECT_EQ(requests("icons").back()["target"], requests("icons")[1]["target"]);

    // Both lists are sent as JSON objects under a 200 status. The two apps known before must stay,
    // and no present may appear.
    fault("masterdata/app2app/Android",
          {{"status", 200},
           {"body", nlohmann::json{{"content",
                                    {{"user_id", storedUserId()},
                                     {"app2apps", {{"app_name", "Obj"}, {"presentNum", 9}}},
                                     {"presents", {{"present_id", 3}, {"present_num", 9}}}}}}
                        .dump()}});
    menu()->stateCheck();
    waitNetwork();
    EXPECT_EQ(GameModel::getAppToApps()->count(), 2u) << "an object is not a list";
    EXPECT_EQ(GameModel::getPresents()->count(), 0u);
}
