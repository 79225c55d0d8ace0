#pragma once

#include <cstdint>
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
        Spin,
        StoreComplete,
        Native,
        WaitNetwork,
        Key,
        Wheel,
        Quit
    };
    Kind kind;
    int line = 0;
    std::vector<double> numbers;  // wait, tap, drag, clock, wait-network, wheel; spin: nine kinds
    std::string text;  // tap-text, type, screenshot, dump, log, store-complete, native, key
};

// A whole script, checked before anything runs so that a typo on line 40 does
// not surface after 39 lines of play.
struct Script {
    // The longest wait or drag: its frames at 60 a second still fit in an int.
    static constexpr int kMaxSeconds = 35791394;
    // The furthest one clock command moves the wall clock, either way (about 31700 years).
    static constexpr int64_t kMaxClockSeconds = 1'000'000'000'000;
    // Touches far outside the 320 x 568 design space still miss everything, exactly.
    static constexpr int kMaxCoordinate = 100000;

    std::vector<ScriptCommand> commands;

    // False with "line N: reason" in `error` for the first line that is not a command.
    static bool parse(const std::string& source, Script& script, std::string& error);
};
