/*
 * Checks how DesktopPlatform answers the calls the game makes through PlatformBridge, which name a
 * class path, a method and a signature as text. A test installs a platform as the bridge's
 * transport, sends requests with call(), and looks at the results in files under a temporary
 * writable folder, in the caught log lines, or in answers_, which the store's native handlers
 * fill. Store answers wait in MainThreadQueue, so it has to be drained before they can be read.
 * Writable path, transport and log sink are shared by the process; SetUp() replaces the path and
 * the sink, and TearDown() puts things back.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/AnalyticsLog.h"
#include "engine/platform/DesktopPlatform.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PlatformBridge.h"
#include "engine/platform/ScoreBoardFile.h"
#include "engine/platform/UrlOpener.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Used in both directions: for calls to the store and for the native handlers that receive its
// answers.
constexpr const char* kStore = "Zelk/InAppPurchase/ZelkInAppPurchase";
// JNI notation for a method that takes four strings and returns nothing.
constexpr const char* kFourStrings =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";

// 8-4-4-4-12 lower-case hex digits, version 4, variant 10xx.
bool isVersion4Uuid(const std::string& text) {
    // The length is checked first, which keeps the two fixed indexes in range. Index 14 is the
    // version digit; index 19 has the top bits 10 exactly when it is 8, 9, a or b.
    if (text.size() != 36 || text[14] != '4' ||
        std::string("89ab").find(text[19]) == std::string::npos)
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The groups of 8, 4, 4 and 4 digits put the hyphens at 8, 13, 18 and 23. Upper-case
        // digits are refused like any other character.
        bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        if (hyphen ? text[i] != '-'
                   : std::string("0123456789abcdef").find(text[i]) == std::string::npos)
            return false;
    }
    return true;
}

class DesktopPlatformTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Process id and test name keep runs at the same time apart.
        directory_ = fs::temp_directory_path() /
                     ("kavosta-desktop-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so what an earlier run left under the same name is
        // removed first.
        fs::remove_all(directory_);
        fs::create_directories(directory_);
        savedWritablePath_ = FileUtils::instance().getWritablePath();
        FileUtils::instance().setWritablePath(directory_.string());
        savedTransport_ = PlatformBridge::instance().getTransport();
        // The sink refers to this fixture, so TearDown() has to take it away before the fixture is
        // gone.
        setLogSink([this](const std::string& line) { logLines_.push_back(line); });
        PlatformBridge& bridge = PlatformBridge::instance();
        // The price comes as the first argument and the item as the second; the note turns them
        // round, as in "price kavosta.jewel.5 $4.99".
        bridge.setNativeHandler(
            {kStore, "purchasePriceResult", "(Ljava/lang/String;Ljava/lang/String;)V"},
            [this](const std::vector<PlatformValue>& a) {
                answers_.push_back("price " + std::get<std::string>(a[1]) + " " +
                                   std::get<std::string>(a[0]));
            });
        // The flag tells whether the purchase went through, and the item follows it.
        bridge.setNativeHandler(
            {kStore, "purchaseResult", "(ZLjava/lang/String;)V"},
            [this](const std::vector<PlatformValue>& a) {
                answers_.push_back(std::string(std::get<bool>(a[0]) ? "bought " : "failed ") +
                                   std::get<std::string>(a[1]));
            });
    }

    void TearDown() override {
        // Answers still waiting would call handlers that refer to this fixture, so they run now,
        // while it exists and before transport and paths change.
        MainThreadQueue::instance().drain();
        setLogSink(nullptr);
        PlatformBridge::instance().setTransport(savedTransport_);
        FileUtils::instance().setWritablePath(savedWritablePath_);
        fs::remove_all(directory_);
    }

    // Puts a new platform in place of the current one, so a second call within a test acts as a
    // restart. The config is taken by value, which lets a test change its copy and install it
    // again.
    std::shared_ptr<DesktopPlatform> install(DesktopPlatformConfig config = {}) {
        auto platform = std::make_shared<DesktopPlatform>(std::move(config));
        PlatformBridge::instance().setTransport(platform);
        return platform;
    }

    // Leaves out the request's fifth field, the one that hides the arguments in the call log; a
    // test that needs it calls the bridge directly.
    PlatformResult call(const char* classPath, const char* method, const char* signature,
                        std::vector<PlatformValue> arguments = {}) {
        return PlatformBridge::instance().call(
            {classPath, method, signature, std::move(arguments)});
    }

    // Reads the bytes unchanged. A file that does not exist reads as an empty string.
    std::string readFile(const std::string& name) const {
        std::ifstream in(directory_ / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    fs::path directory_;
    std::vector<std::string> logLines_;
    std::vector<std::string> answers_;

  private:
    std::string savedWritablePath_;
    std::shared_ptr<PlatformTransport> savedTransport_;
};

TEST_F(DesktopPlatformTest, OnlyWebAndMailAddressesWithoutControlCharactersAreOpened) {
    // The scheme may be in upper case, and a mail address may hold a space. An accepted address
    // comes back unchanged as the one argument after the program.
    const char* accepted[] = {"https://www.kavosta.invalid/?la=en", "http://a.invalid",
                              "HTTPS://A.INVALID/",
                              "mailto:support@kavosta.invalid?subject=Kavosta 1.0"};
    for (const char* url : accepted)
        EXPECT_EQ(UrlOpener::argvFor("xdg-open", url), (std::vector<std::string>{"xdg-open", url}))
            << url;
    // An empty result means refusal. The list covers other schemes, addresses with nothing after
    // the scheme, text the opener would take for an option, and the control characters newline,
    // tab and 0x7f.
    const char* refused[] = {"",
                             "javascript:alert(1)",
                             "file:///etc/passwd",
                             "ftp://a.invalid/",
                             "--help",
                             "https:",
                             "https://",
                             "http:/a.invalid",
                             "mailto:",
                             "market://details?id=game.kavosta",
                             "https://a.invalid/\nsecond line",
                             "https://a.invalid/\x7f",
                             "https://a.invalid/\t"};
    for (const char* url : refused)
        EXPECT_TRUE(UrlOpener::argvFor("xdg-open", url).empty()) << url;

    // The same rule has to hold for a call through the bridge, where a refusal shows as one log
    // line.
    install();
    call("Zelk/AdKit/ZelkAdKit", "openURL", "(Ljava/lang/String;)V", {std::string("file:///x")});
    EXPECT_EQ(logLines_.size(), 1u);
}

// A stand-in opener shows the address arrives as one argument, untouched by any shell.
TEST_F(DesktopPlatformTest, TheOpenerGetsTheAddressAsOneArgument) {
    fs::path opener = directory_ / "opener";
    fs::path received = directory_ / "received";
    // The script writes how many arguments it got and then the first one. The stream is a
    // temporary, so the file is closed at the end of the statement, before the script is made
    // executable and started.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << received.string()
                          << "'\n";
    ::chmod(opener.c_str(), 0700);
    UrlOpener launching(true, opener.string());
    // A shell would split this at the ampersand and the semicolon and run the part in brackets.
    // Passed as it is, the text arrives whole and the count is 1.
    const std::string url = "https://a.invalid/?q=1&x=$(touch pwned);y='2'";
    ASSERT_TRUE(launching.open(url));
    // The opener runs as a process of its own, so its output can be read once it has ended.
    launching.waitForChildren();
    EXPECT_EQ(readFile("received"), "1\n" + url + "\n");
    // A child starts in the current folder of this process, so a file made by the bracketed
    // command would appear there.
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));

    // With false as the first argument open() still reports success but starts nothing. The file
    // of the first launch is removed, so that finding none proves it.
    UrlOpener recordingOnly(false, opener.string());
    fs::remove(received);
    EXPECT_TRUE(recordingOnly.open("https://a.invalid/"));
    recordingOnly.waitForChildren();
    EXPECT_FALSE(fs::exists(received));
}

TEST_F(DesktopPlatformTest, AnalyticsEventsAreAppendedAsJsonLines) {
    install();
    // One character of four UTF-8 bytes. Together with the quotes in the label it has to survive
    // both writing and parsing.
    const std::string emoji = "\xF0\x9F\x8E\xB0";
    call("Zelk/Tracker/ZelkTracker", "trackLog", kFourStrings,
         {std::string("ContentView"), std::string("MenuScene"), std::string(), std::string()});
    call("Zelk/Tracker/ZelkTracker", "trackLog", kFourStrings,
         {std::string("Event"), std::string("appToApp"), std::string("appToApp"),
          "say \"hi\" " + emoji});
    std::istringstream lines(readFile(AnalyticsLog::kFileName));
    std::vector<nlohmann::json> events;
    // Each line must be a complete JSON value by itself; parse() throws on anything else and fails
    // the test.
    for (std::string line; std::getline(lines, line);)
        events.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["type"], "ContentView");
    EXPECT_EQ(events[0]["category"], "MenuScene");
    EXPECT_EQ(events[1]["label"], "say \"hi\" " + emoji);
    EXPECT_TRUE(events[1]["time"].is_number_integer());

    // A last line cut short by a crash stays a line of its own; the next event starts anew.
    std::ofstream(directory_ / AnalyticsLog::kFileName, std::ios::app) << "{\"time\": 17";
    call("Zelk/Tracker/ZelkTracker", "trackLog", kFourStrings,
         {std::string("ContentView"), std::string("SlotLayer"), std::string(), std::string()});
    std::istringstream after(readFile(AnalyticsLog::kFileName));
    std::vector<std::string> all;
    for (std::string line; std::getline(after, line);)
        all.push_back(line);
    // Two events, the cut line and the new event. Were the new event joined to the cut line, there
    // would be three lines and the last would not parse.
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[2], "{\"time\": 17");
    EXPECT_EQ(nlohmann::json::parse(all[3])["category"], "SlotLayer");
}

TEST_F(DesktopPlatformTest, TheBestScorePerBoardOutlivesARestart) {
    install();
    const char* signature = "(JLjava/lang/String;)V";
    const char* board = "kavosta.leaderboard.level";
    // The highest score is in the middle, so neither the first nor the last one posted may win. It
    // is also too large for 32 bits, which checks that the J argument keeps its full width.
    for (int64_t score : {int64_t{5}, int64_t{9000000000LL}, int64_t{3}})
        call("Zelk/GameCenter/ZelkGameCenter", "postScore", signature, {score, std::string(board)});
    call("Zelk/GameCenter/ZelkGameCenter", "postScore", signature,
         {int64_t{2}, std::string("kavosta.leaderboard.endless")});

    install();  // a new run reads what the last one left
    EXPECT_EQ(ScoreBoardFile::read(),
              (std::map<std::string, int64_t>{{"kavosta.leaderboard.endless", 2},
                                              {board, 9000000000LL}}));
    // No temporary file may stay behind beside the scores.
    for (const auto& entry : fs::directory_iterator(directory_))
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos);

    // A file cut short is kept aside with the boards it holds, and a fresh one begun.
    const std::string cut = "{\n  \"kavosta.leaderboard.endless\": 2,\n  \"kavosta.lea";
    // Opening without append empties the file first, so the good scores are replaced by the cut
    // text.
    std::ofstream(directory_ / ScoreBoardFile::kFileName) << cut;
    call("Zelk/GameCenter/ZelkGameCenter", "postScore", signature,
         {int64_t{1}, std::string(board)});
    // The 9000000000 from before is gone from the new file, so a score of 1 is the best again.
    EXPECT_EQ(ScoreBoardFile::best(board), 1);
    ASSERT_EQ(logLines_.size(), 1u) << "the broken file is reported once, then replaced";
    const std::string asidePrefix = (directory_ / ScoreBoardFile::kFileName).string() + ".corrupt-";
    // The log line must end with the path of the kept file, because everything from here to its
    // end is opened as a file name.
    const size_t at = logLines_[0].find(asidePrefix);
    ASSERT_NE(at, std::string::npos) << logLines_[0];
    std::ifstream aside(logLines_[0].substr(at));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), cut);
}

// A relative data folder is the folder it named at the start, wherever the process goes.
TEST_F(DesktopPlatformTest, ARelativeDataFolderKeepsEveryBoard) {
    const fs::path saved = fs::current_path();
    fs::current_path(directory_);
    // The path is set while directory_ is the current folder, and the process moves away before
    // the first score is written. From then on the name must still mean directory_ /
    // "relative-data".
    FileUtils::instance().setWritablePath("relative-data");
    fs::current_path(saved);
    install();
    const char* signature = "(JLjava/lang/String;)V";
    call("Zelk/GameCenter/ZelkGameCenter", "postScore", signature,
         {int64_t{4}, std::string("kavosta.leaderboard.level")});
    // Saving the second board has to find the first one in the file. If reading and writing looked
    // in different folders, level would be lost here.
    call("Zelk/GameCenter/ZelkGameCenter", "postScore", signature,
         {int64_t{7}, std::string("kavosta.leaderboard.endless")});
    EXPECT_EQ(ScoreBoardFile::read(),
              (std::map<std::string, int64_t>{{"kavosta.leaderboard.endless", 7},
                                              {"kavosta.leaderboard.level", 4}}));
    EXPECT_TRUE(fs::exists(directory_ / "relative-data" / ScoreBoardFile::kFileName));
    // The message is evaluated just when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(logLines_.empty()) << logLines_.front();
}

TEST_F(DesktopPlatformTest, WithoutAStoreNothingAnswersAndTheStoreKindSaysSo) {
    DesktopPlatformConfig config;
    // Prices alone do not make a store; while storeKind keeps its default, the two calls below
    // stay without an answer.
    config.storePrices = {{"kavosta.jewel.5", "$4.99"}};
    install(config);
    const char* one = "(Ljava/lang/String;)V";
    call(kStore, "getPruchasableItemList", one, {std::string("kavosta.jewel.5")});
    call(kStore, "purchaseItem", one, {std::string("kavosta.jewel.5")});
    // Drained before the check, so an answer that had been queued would show up.
    MainThreadQueue::instance().drain();
    EXPECT_TRUE(answers_.empty());
    const char* kind = "()Ljava/lang/String;";
    EXPECT_EQ(call("Zelk/Utility/ZelkUtility", "getStoreKind", kind).asString(), "none");
    config.storeKind = DesktopPlatformConfig::kTestStore;
    install(config);
    EXPECT_EQ(call("Zelk/Utility/ZelkUtility", "getStoreKind", kind).asString(), "test");
}

// The calls a phone answers with its own screens reach the game's screens here.
TEST_F(DesktopPlatformTest, ExitAdLeaderboardAndShareGoToTheScreensOfTheDesktop) {
    DesktopPlatformConfig config;
    std::vector<std::string> shown;
    config.screens.exitQuestion = [&] { shown.push_back("quit?"); };
    config.screens.scoreBoard = [&](const std::string& board) {
        shown.push_back("board " + board);
    };
    config.screens.sharedPicture = [&](const std::string& path) {
        shown.push_back("saved " + path);
    };
    install(config);
    call("Zelk/AdKit/ZelkAdKit", "showExitAd", "()V", {});
    call("Zelk/GameCenter/ZelkGameCenter", "showScore", "(Ljava/lang/String;)V",
         {std::string("level")});
    // Of the four arguments the picture screen gets just the path; text, url and number do not
    // reach it.
    call("Zelk/SocialKit/ZelkSocialKit", "tweet",
         "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V",
         {std::string("text"), std::string("url"), int32_t{1}, std::string("/data/shot.jpg")});
    EXPECT_EQ(shown, (std::vector<std::string>{"quit?", "board level", "saved /data/shot.jpg"}));
}

TEST_F(DesktopPlatformTest, TheSandboxStoreAnswersOnTheNextFrameByItsConfiguredOutcome) {
    DesktopPlatformConfig config;
    config.storeKind = DesktopPlatformConfig::kTestStore;
    config.storePrices = {{"kavosta.jewel.1", "$0.99"}, {"kavosta.jewel.5", "$4.99"}};
    // Hold keeps a purchase open until completeHeld() decides it.
    config.purchaseOutcome = SandboxStore::Outcome::Hold;
    std::shared_ptr<DesktopPlatform> platform = install(config);
    const char* one = "(Ljava/lang/String;)V";
    // Names travel as plain text, so the spelling here has to match the one the platform answers
    // to.
    call(kStore, "getPruchasableItemList", one, {std::string("kavosta.jewel.5")});
    // An item without a configured price gets no price answer at all.
    call(kStore, "getPruchasableItemList", one, {std::string("kavosta.jewel.30")});
    call(kStore, "purchaseItem", one, {std::string("kavosta.jewel.1")});
    // An unknown item fails even under Hold, so of the two purchases one is held and one is
    // answered.
    call(kStore, "purchaseItem", one, {std::string("kavosta.jewel.30")});
    // Nothing may arrive during the call itself; the answers come with the next drain.
    EXPECT_TRUE(answers_.empty());
    MainThreadQueue::instance().drain();
    EXPECT_EQ(answers_,
              (std::vector<std::string>{"price kavosta.jewel.5 $4.99", "failed kavosta.jewel.30"}));
    EXPECT_EQ(platform->getStore().getHeldCount(), 1u);

    answers_.clear();
    // The first call settles the one held purchase, the second finds none and returns false. The
    // answer is queued like the others, so it takes another drain.
    EXPECT_TRUE(platform->getStore().completeHeld(true));
    EXPECT_FALSE(platform->getStore().completeHeld(true));
    MainThreadQueue::instance().drain();
    EXPECT_EQ(answers_, std::vector<std::string>{"bought kavosta.jewel.1"});

    // The outcome is part of the config, so each round installs a new platform.
    for (SandboxStore::Outcome outcome :
         {SandboxStore::Outcome::Succeed, SandboxStore::Outcome::Fail}) {
        answers_.clear();
        config.purchaseOutcome = outcome;
        install(config);
        call(kStore, "purchaseItem", one, {std::string("kavosta.jewel.5")});
        MainThreadQueue::instance().drain();
        EXPECT_EQ(answers_,
                  std::vector<std::string>{
                      (outcome == SandboxStore::Outcome::Succeed ? "bought " : "failed ") +
                      std::string("kavosta.jewel.5")});
    }
}

TEST_F(DesktopPlatformTest, UtilitiesAnswerFromTheConfigurationAndOpenSsl) {
    DesktopPlatformConfig config;
    config.appVersion = "1.0.0";
    config.installedPackages = {"game.other"};
    install(config);
    const char* digestSignature = "(Ljava/lang/String;)Ljava/lang/String;";
    // The same digest of "abc" that the engine's own SHA-512 is tested against.
    EXPECT_EQ(
        call("Zelk/Crypto/ZelkCrypto", "sha512", digestSignature, {std::string("abc")}).asString(),
        "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
        "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
    std::string first = call("Zelk/Crypto/ZelkCrypto", "uuid", "()Ljava/lang/String;").asString();
    std::string second = call("Zelk/Crypto/ZelkCrypto", "uuid", "()Ljava/lang/String;").asString();
    EXPECT_TRUE(isVersion4Uuid(first)) << first;
    EXPECT_NE(first, second);
    EXPECT_EQ(call("Zelk/Utility/ZelkUtility", "getAppVersion", "()Ljava/lang/String;").asString(),
              "1.0.0");
    const char* installed = "(Ljava/lang/String;)Z";
    EXPECT_TRUE(
        call("Zelk/App2App/ZelkApp2App", "isInstalled", installed, {std::string("game.other")})
            .asBool());
    EXPECT_FALSE(
        call("Zelk/App2App/ZelkApp2App", "isInstalled", installed, {std::string("game.missing")})
            .asBool());
    // What a desktop cannot do is recorded and answers nothing.
    EXPECT_FALSE(call("Zelk/AdKit/ZelkAdKit", "showExitAd", "()V").value.has_value());
    EXPECT_FALSE(call("Zelk/Crypto/ZelkCrypto", "aesEncrypt",
                      "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                      {std::string("a"), std::string("k")})
                     .value.has_value());
}

TEST_F(DesktopPlatformTest, EveryCallIsLoggedAndMismatchedArgumentsAreNotCalled) {
    install();
    PlatformBridge& bridge = PlatformBridge::instance();
    // The bridge and its log are shared by the process, so calls from earlier tests are cleared
    // away first.
    bridge.clearCallLog();
    call("Zelk/AdKit/ZelkAdKit", "showAstForiPhoneAtHeight", "(FFI)V",
         {110.0f, 110.0f, int32_t{0}});
    // One argument against a signature of four: the call is written to the log but not delivered,
    // so no analytics file appears.
    call("Zelk/Tracker/ZelkTracker", "trackLog", kFourStrings, {std::string("only one")});
    // The last field marks the arguments as secret, and the log shows *** in their place.
    bridge.call({"Zelk/Crypto/ZelkCrypto",
                 "sha512",
                 "(Ljava/lang/String;)Ljava/lang/String;",
                 {std::string("password")},
                 true});
    // Whole floats are printed without decimals and strings in quotes, one line to a call.
    EXPECT_EQ(bridge.getCallLogText(),
              "platform Zelk/AdKit/ZelkAdKit showAstForiPhoneAtHeight 110 110 0\n"
              "platform Zelk/Tracker/ZelkTracker trackLog \"only one\"\n"
              "platform Zelk/Crypto/ZelkCrypto sha512 ***\n");
    EXPECT_FALSE(fs::exists(directory_ / AnalyticsLog::kFileName));
    EXPECT_EQ(logLines_.size(), 1u);
}

}  // namespace
