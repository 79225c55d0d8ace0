#include <filesystem>
#include <functional>
#include <string>

#include "DevServerGameTest.h"
#include "data/ClaimBook.h"
#include "data/GameModel.h"
#include "engine/net/HttpClient.h"
#include "game/DatabaseFiles.h"
#include "shell/GameController.h"
#include "support/WriteKillTrial.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KAVOSTA_KILL_TRIALS_UNDER_ASAN 1
#endif
#endif

namespace {

// The game is killed at each database write of a claim in turn (recording it, counting its
// send, crediting it, and the commits) while the server, in this process, answers it. The
// next start sends what is still open and must end with the reward credited exactly when
// the server has granted it, once.
class GrantKillTrial : public DevServerGameTest {
  protected:
    void SetUp() override {
#ifdef KAVOSTA_KILL_TRIALS_UNDER_ASAN
        // A child forked beside the server's threads can stop for good on a lock of the
        // AddressSanitizer runtime; the normal build runs these trials.
        GTEST_SKIP() << "not under AddressSanitizer";
#endif
        DevServerGameTest::SetUp();
    }
    void TearDown() override {
#ifndef KAVOSTA_KILL_TRIALS_UNDER_ASAN
        DevServerGameTest::TearDown();
#endif
    }

    struct Figures {
        int killed = 0;
        int grantedBeforeTheKill = 0;
    };

    // Both stores back to the state before the claim, and the server restarted on its port.
    void restore() {
        namespace fs = std::filesystem;
        const int port = server->getAddress()["port"].get<int>();
        server.reset();
        for (const char* suffix : kSuffixes) {
            fs::remove(serverDatabase().string() + suffix);
            if (fs::exists(savedServer_.string() + suffix))
                fs::copy_file(savedServer_.string() + suffix, serverDatabase().string() + suffix);
        }
        restoreDatabase(savedGame_, dataDir() / "new.db");
        server = std::make_unique<devserver::DevServer>(
            devserver::DevServer::Config{serverState_.string(), kApiKey, kAdminToken, false});
        server->start(port);
    }
    void save() {
        waitNetwork();
        const int port = server->getAddress()["port"].get<int>();
        serverState_ = std::filesystem::path(server->getCaFile()).parent_path();
        server->stop();
        savedServer_ = serverState_ / "devserver-before.db";
        savedGame_ = dataDir() / "before.db";
        // The server's latest writes may still be in its write-ahead log.
        for (const char* suffix : kSuffixes)
            if (std::filesystem::exists(serverDatabase().string() + suffix))
                std::filesystem::copy_file(serverDatabase().string() + suffix,
                                           savedServer_.string() + suffix);
        copyDatabase(dataDir() / "new.db", savedGame_);
        server->start(port);
    }
    std::filesystem::path serverDatabase() const {
        return serverState_ / "devserver.db";
    }

    // Runs the trials of one claim; `granted` reads from the server whether it granted it.
    Figures trials(const std::function<void()>& claim, const std::function<bool()>& granted,
                   int64_t jewels) {
        Figures figures;
        const int64_t before = this->jewels();
        save();
        bool finished = false;
        for (int write = 1; !finished && write < 60; ++write) {
            restore();
            // The child starts its own transfer thread.
            engine::HttpClient::getInstance()->shutdown();
            WriteKillTrial trial = WriteKillTrial::run(write, [&] {
                claim();
                waitNetwork();
            });
            EXPECT_TRUE(trial.killed || trial.finished) << "write " << write;
            finished = trial.finished;
            figures.killed += trial.killed ? 1 : 0;
            const bool grantedThen = granted();
            figures.grantedBeforeTheKill += trial.killed && grantedThen ? 1 : 0;

            // The next start: the menu sends every open claim again.
            GameController::sharedInstance()->retryClaims();
            waitNetwork();
            const bool grantedNow = granted();
            EXPECT_EQ(this->jewels(), before + (grantedNow ? jewels : 0))
                << "killed at write " << write;
            EXPECT_TRUE(ClaimBook::openClaims().empty()) << "killed at write " << write;
            GameController::sharedInstance()->retryClaims();
            waitNetwork();
            EXPECT_EQ(this->jewels(), before + (grantedNow ? jewels : 0)) << "and once only";
        }
        EXPECT_TRUE(finished);
        return figures;
    }

  private:
    static constexpr const char* kSuffixes[] = {"", "-journal", "-wal", "-shm"};

    std::filesystem::path serverState_;
    std::filesystem::path savedServer_;
    std::filesystem::path savedGame_;
};

}  // namespace

TEST_F(GrantKillTrial, APresentKilledAtAnyWriteIsCreditedOnceWhenTheServerGrantedIt) {
    admin("POST", "/admin/presents", {{"name", "Chest"}, {"name_ja", "宝箱"}, {"num", 25}});
    startPlayedMenu();
    Figures figures =
        trials([] { GameController::sharedInstance()->requestPresentResult("1"); },
               [this] { return !serverState()["presents"][0]["claimed_by"].empty(); }, 25);
    EXPECT_GE(figures.killed, 4);
    EXPECT_GE(figures.grantedBeforeTheKill, 2);
    std::printf("present kill trials: %d killed, %d after the server's grant\n", figures.killed,
                figures.grantedBeforeTheKill);
}

TEST_F(GrantKillTrial, APushPresentKilledAtAnyWriteIsCreditedOnceWhenTheServerGrantedIt) {
    admin("POST", "/admin/push-presents", {{"num", 30}});
    startPlayedMenu();
    ASSERT_EQ(GameModel::getPPValue("PushPresent"), 30);
    Figures figures =
        trials([] { GameController::sharedInstance()->requestPushPresentGet(); },
               [this] { return !serverState()["push_presents"][0]["claimed_by"].empty(); }, 30);
    EXPECT_GE(figures.killed, 4);
    EXPECT_GE(figures.grantedBeforeTheKill, 2);
    std::printf("push present kill trials: %d killed, %d after the server's grant\n",
                figures.killed, figures.grantedBeforeTheKill);
}

TEST_F(GrantKillTrial, AnInvitationKilledAtAnyWriteIsCreditedOnceWhenTheServerGrantedIt) {
    const std::string inviter = otherUser();
    startPlayedMenu();
    Figures figures = trials(
        [&inviter] { GameController::sharedInstance()->requestSendIdResult(inviter.c_str()); },
        [this] { return !serverState()["invitations"].empty(); }, 10);
    EXPECT_GE(figures.killed, 4);
    EXPECT_GE(figures.grantedBeforeTheKill, 2);
    EXPECT_EQ(GameModel::getPPValue("Invitation"), 1);
    std::printf("invitation kill trials: %d killed, %d after the server's grant\n", figures.killed,
                figures.grantedBeforeTheKill);
}
