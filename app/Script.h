#pragma once

#include <string>
#include <vector>

// One command of a headless script, as written on its line.
struct ScriptCommand {
    enum class Kind {
        Wait,
        Tap,
        Drag,
        TapText,
        Type,
        Back,
        Background,
        Foreground,
        Clock,
        Screenshot,
        Dump,
        Log,
        StoreComplete,
        Native,
        WaitNetwork,
        Quit
    };
    Kind kind;
    int line = 0;
    std::vector<double> numbers;  // wait, tap, drag, clock, wait-network
    std::string text;             // tap-text, type, screenshot, dump, log, store-complete, native
};

// A whole script, checked before anything runs so that a typo on line 40 does
// not surface after 39 lines of play.
struct Script {
    std::vector<ScriptCommand> commands;

    // False with "line N: reason" in `error` for the first line that is not a command.
    static bool parse(const std::string& source, Script& script, std::string& error);
};
