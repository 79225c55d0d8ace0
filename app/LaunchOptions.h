#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

// What the command line asks of one run of kavosta.
struct LaunchOptions {
    bool help = false;
    bool headless = false;
    std::string scriptPath;  // "-" is standard input
    std::optional<long> frames;
    std::string resourceRoot;
    std::string dataDir;
    std::string language;
    std::string platform = "linux";
    std::optional<uint64_t> seed;
    std::optional<int64_t> now;
    std::string configPath;
    // Headless: start in this battle (area, stage) once the data is ready; 777 777 is the
    // endless mode.
    std::optional<std::pair<int, int>> battle;
    // Headless: step the game without drawing; screenshots are refused.
    bool noDraw = false;
    // The window's size, or the headless picture's (default 640 x 1136), in pixels.
    std::optional<std::pair<int, int>> windowSize;
    // Debug lines too (also KAVOSTA_LOG=debug).
    bool verbose = false;

    // False with a one-line reason in `error` for an unknown option or a bad value.
    static bool parse(int argc, const char* const* argv, LaunchOptions& options,
                      std::string& error);
    static const char* usage();
};
