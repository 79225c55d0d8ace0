/*
 * Checks the two text inputs of the headless runner: Script::parse, which turns a script into a
 * list of commands, and LaunchOptions::parse, which turns command-line arguments into options.
 * Both return false on bad input and explain it in an error string, whose exact wording the tables
 * of bad inputs pin. The help test ties the two together: what it lists must be accepted by the
 * script parser and named in the usage text.
 */
#include <gtest/gtest.h>

#include "LaunchOptions.h"
#include "Script.h"

TEST(ScriptParse, ReadsEveryCommandAndSkipsComments) {
    Script script;
    std::string error;
    ASSERT_TRUE(
        Script::parse("# start\nwait 0.5\ntap 160 284\n\ndrag 10 20 30 40 0.25\n"
                      "tap-text  Stage 1 \ntype hello world\nback\nbackground\nforeground\n"
                      "clock 600\nscreenshot out/a.png\ndump a.json\nlog a.log\nquit\n",
                      script, error))
        << error;
    // Fifteen lines, less the comment and the blank one, leave 13 commands.
    ASSERT_EQ(script.commands.size(), 13u);
    EXPECT_EQ(script.commands[0].kind, ScriptCommand::Kind::Wait);
    EXPECT_EQ(script.commands[0].line, 2);
    EXPECT_EQ(script.commands[2].numbers, (std::vector<double>{10, 20, 30, 40, 0.25}));
    // The spaces around the text are dropped, while the one inside it stays.
    EXPECT_EQ(script.commands[3].text, "Stage 1");
    EXPECT_EQ(script.commands[4].text, "hello world");
    EXPECT_EQ(script.commands[9].text, "out/a.png");
    EXPECT_EQ(script.commands[12].kind, ScriptCommand::Kind::Quit);

    // The limits themselves are carried out.
    Script limits;
    // Each number but the tap's sign sits exactly on its bound, so a check may refuse only what
    // lies beyond it. The table of the next test has the other side, such as 35791394.5 and
    // -100001.
    EXPECT_TRUE(
        Script::parse("wait 35791394\nclock -1000000000000\ntap -100000 100000\n", limits, error))
        << error;
}

TEST(ScriptParse, ErrorsNameTheLine) {
    struct Case {
        const char* source;
        const char* error;
    } cases[] = {
        {"wait 1\njump 3\n", "line 2: unknown command 'jump'"},
        {"tap 1\n", "line 1: tap takes 2 numbers"},
        {"\n\nwait soon\n", "line 3: 'soon' is not a number"},
        {"screenshot\n", "line 1: screenshot needs a text"},
        {"wait -1\n", "line 1: a time cannot be negative"},
        {"back now\n", "line 1: 'now' is not a number"},
        {"wait nan\n", "line 1: 'nan' is not a number"},
        {"tap 1 inf\n", "line 1: 'inf' is not a number"},
        {"clock -INFINITY\n", "line 1: '-INFINITY' is not a number"},
        {"wait 1e400\n", "line 1: '1e400' is not a number"},
        {"wait 35791394.5\n", "line 1: a time cannot pass 35791394 seconds"},
        {"wait 40000000\n", "line 1: a time cannot pass 35791394 seconds"},
        {"drag 0 0 1 1 1e12\n", "line 1: a time cannot pass 35791394 seconds"},
        {"clock 9223372036000000000\n",
         "line 1: the clock cannot move more than 1000000000000 seconds"},
        {"clock -1e13\n", "line 1: the clock cannot move more than 1000000000000 seconds"},
        {"tap 1e39 0\n", "line 1: a point cannot lie beyond 100000 points"},
        {"drag 0 0 0 -100001 1\n", "line 1: a point cannot lie beyond 100000 points"},
        {"key Tab\n", "line 1: unknown key 'Tab' (Escape, Backspace, Space, Enter)"},
        {"wheel 10 20\n", "line 1: wheel takes 3 numbers"},
        {"wheel 1e6 0 1\n", "line 1: a point cannot lie beyond 100000 points"},
    };
    for (const Case& c : cases) {
        Script script;
        std::string error;
        EXPECT_FALSE(Script::parse(c.source, script, error)) << c.source;
        EXPECT_EQ(error, c.error);
    }
}

TEST(LaunchOptionsParse, ValuesAndErrors) {
    // The 15 entries include the program name. A value may be the next argument or follow an
    // equals sign, as in --frames=120.
    const char* argv[] = {"kavosta", "--headless", "--script", "s.txt",      "--frames=120",
                          "--seed",  "7",          "--now",    "1767000000", "--platform",
                          "android", "--language", "ja",       "--data-dir", "/tmp/d"};
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse(15, argv, options, error)) << error;
    EXPECT_TRUE(options.headless);
    EXPECT_EQ(options.scriptPath, "s.txt");
    EXPECT_EQ(options.frames, 120);
    EXPECT_EQ(options.seed, 7u);
    EXPECT_EQ(options.now, 1767000000);
    EXPECT_EQ(options.platform, "android");
    EXPECT_EQ(options.language, "ja");
    EXPECT_EQ(options.dataDir, "/tmp/d");

    // The pair "--script s.txt" is well formed and fails only for want of --headless, a check
    // across options. Of the window sizes, 1280 lacks a height and 1280x720x2 has a part too many,
    // but 8x720 has the right form, so there it is the value that is refused.
    struct Case {
        std::vector<const char*> args;
        const char* error;
    } cases[] = {
        {{"kavosta", "--fast"}, "unknown option --fast (see --help)"},
        {{"kavosta", "--seed"}, "--seed needs a value"},
        {{"kavosta", "--frames", "-3"}, "bad value for --frames: -3"},
        {{"kavosta", "--platform", "windows"}, "bad value for --platform: windows"},
        {{"kavosta", "--script", "s.txt"}, "--script needs --headless"},
        {{"kavosta", "--window-size", "1280"}, "bad value for --window-size: 1280"},
        {{"kavosta", "--window-size", "8x720"}, "bad value for --window-size: 8x720"},
        {{"kavosta", "--window-size", "1280x720x2"}, "bad value for --window-size: 1280x720x2"},
    };
    for (const Case& c : cases) {
        LaunchOptions bad;
        // The count alone marks the end of the arguments: these vectors have no closing null
        // pointer, unlike the argv of main.
        EXPECT_FALSE(
            LaunchOptions::parse(static_cast<int>(c.args.size()), c.args.data(), bad, error));
        EXPECT_EQ(error, c.error);
    }
}

// The help names every command a script may use and every option, so none is a secret.
TEST(LaunchOptionsParse, TheHelpListsEveryScriptCommandAndOption) {
    const std::string help = LaunchOptions::usage();
    // Each entry has to be a complete, valid line, because it is parsed before its first word is
    // looked up in the help.
    const char* commands[] = {"wait 1",
                              "tap 1 2",
                              "drag 1 2 3 4 1",
                              "tap-text OK",
                              "type abc",
                              "key Escape",
                              "wheel 1 2 -1",
                              "spin",
                              "back",
                              "background",
                              "foreground",
                              "clock 5",
                              "screenshot a.png",
                              "dump a.json",
                              "log a.log",
                              "wait-network",
                              "store-complete success",
                              "native Zelk/AdKit/ZelkAdKit movieRewardsCompleted true",
                              "quit"};
    for (const char* line : commands) {
        Script script;
        std::string error;
        EXPECT_TRUE(Script::parse(std::string(line) + "\n", script, error)) << error;
        // For a command without arguments find gives npos, and substr then keeps the whole word.
        const std::string name = std::string(line).substr(0, std::string(line).find(' '));
        // The two spaces before the name and the space or line end after it make it match as a
        // whole word: "tap" is not satisfied by a line for "tap-text", nor "wait" by one for
        // "wait-network".
        EXPECT_TRUE(help.find("  " + name + " ") != std::string::npos ||
                    help.find("  " + name + "\n") != std::string::npos)
            << name;
    }
    for (const char* option :
         {"--window-size", "--language", "--data-dir", "--resources", "--config", "--platform",
          "--seed", "--now", "--verbose", "--headless", "--script", "--frames", "--battle",
          "--no-draw", "--help", "ipad"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    EXPECT_NE(help.find("How to play"), std::string::npos);

    const char* argv[] = {"kavosta", "--window-size", "1280x720", "--verbose"};
    LaunchOptions options;
    std::string error;
    ASSERT_TRUE(LaunchOptions::parse(4, argv, options, error)) << error;
    EXPECT_EQ(options.windowSize, std::make_pair(1280, 720));
    EXPECT_TRUE(options.verbose);
}
