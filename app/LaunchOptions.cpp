/*
 * Reads the command line into LaunchOptions. parse handles the plain switches and --battle, which
 * takes two values, by itself; any other option is looked up in a table of setters that convert,
 * check and store one value. Rules that join two options are tested after the loop, so the order
 * of the arguments does not matter to them. A failure returns false with a message in error, and
 * options may then be partly filled.
 */
#include "LaunchOptions.h"

#include <charconv>
#include <cstring>
#include <functional>
#include <map>

namespace {

// A window no smaller than an icon and no larger than a wall of screens.
constexpr int kMinWindowSide = 16;
constexpr int kMaxWindowSide = 16384;

// Accepts the text only if the number fills it: "12x" stops before the end and is refused, as are
// an empty text, a leading space or plus sign, and a number too large for T. For an unsigned T a
// minus sign is refused too.
template <typename T>
bool parseNumber(const std::string& text, T& value) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end && !text.empty();
}

}  // namespace

// The text is written by hand and not built from parse's table, so a new or changed option has to
// be entered in both.
const char* LaunchOptions::usage() {
    return "usage: kavosta [options]\n"
           "\n"
           "How to play: the mouse is the finger (click to tap, drag to scroll lists); the\n"
           "wheel scrolls the list under the pointer. Escape (or Backspace) presses the\n"
           "screen's back, cancel or close button, pauses a battle, and on the menu asks\n"
           "whether to quit. Space or Enter stops the next reel and answers a message that has\n"
           "one button. F11 or Alt+Enter switches fullscreen. The game saves as you play, in\n"
           "~/.local/share/kavosta/ (or --data-dir); delete that folder to start over.\n"
           "\n"
           "Options:\n"
           "  --window-size WxH       the window's size in pixels (headless: the screenshot's)\n"
           "  --language CODE         the device language: en, ja, ... (default: the locale's)\n"
           "  --data-dir DIR          the writable directory (default ~/.local/share/kavosta/)\n"
           "  --resources DIR         the folder that holds HD/\n"
           "  --config FILE           configuration file (also KAVOSTA_CONFIG)\n"
           "  --platform NAME         linux (default), android, ios (iPhone) or ipad: the\n"
           "                          platform the game believes it runs on\n"
           "  --seed N                seed of the random sources\n"
           "  --now UNIX_SECONDS      start the wall clock at this time\n"
           "  --verbose               debug lines too (also KAVOSTA_LOG=debug)\n"
           "  --headless              run without a window, in virtual time (1/60 s frames)\n"
           "  --script FILE           headless: run the commands in FILE (- for standard input)\n"
           "  --frames N              headless: run until N frames have passed (after the script)\n"
           "  --battle AREA STAGE     headless: start in that battle (777 777: endless mode)\n"
           "  --no-draw               headless: run without drawing (no screenshots)\n"
           "  --help                  this text\n"
           "\n"
           "Script commands (one a line, # starts a comment; points of the 320 x 568 design\n"
           "space, origin bottom left):\n"
           "  wait SECONDS            tap X Y                  drag X1 Y1 X2 Y2 SECONDS\n"
           "  tap-text TEXT           type TEXT                key Escape|Backspace|Space|Enter\n"
           "  wheel X Y NOTCHES       spin [L C R]             back\n"
           "  background              foreground               clock SECONDS\n"
           "  screenshot FILE.png     dump FILE.json           log FILE\n"
           "  wait-network [SECONDS]  store-complete success|failure\n"
           "  native CLASS METHOD ARG...                       quit\n"
           "Details: docs/runner.md.\n";
}

bool LaunchOptions::parse(int argc, const char* const* argv, LaunchOptions& options,
                          std::string& error) {
    using Setter = std::function<bool(const std::string&)>;
    // The setters write straight into options through references, so the table must not outlive
    // this call. Where a lambda returns "assignment, condition", the comma operator stores the
    // value first and yields the condition; an empty --language or --config is refused that way.
    const std::map<std::string, Setter> withValue = {
        {"--script", [&](const std::string& v) { return options.scriptPath = v, true; }},
        {"--frames",
         [&](const std::string& v) {
             long n = 0;
             // Zero frames are accepted, a negative count is not.
             if (!parseNumber(v, n) || n < 0)
                 return false;
             options.frames = n;
             return true;
         }},
        {"--resources", [&](const std::string& v) { return options.resourceRoot = v, true; }},
        {"--data-dir", [&](const std::string& v) { return options.dataDir = v, true; }},
        {"--language", [&](const std::string& v) { return options.language = v, !v.empty(); }},
        {"--platform",
         [&](const std::string& v) {
             options.platform = v;
             return v == "linux" || v == "android" || v == "ios" || v == "ipad";
         }},
        {"--seed",
         [&](const std::string& v) {
             uint64_t n = 0;
             if (!parseNumber(v, n))
                 return false;
             options.seed = n;
             return true;
         }},
        {"--now",
         [&](const std::string& v) {
             // Signed, so a time before 1970 can be given as a negative number.
             int64_t n = 0;
             if (!parseNumber(v, n))
                 return false;
             options.now = n;
             return true;
         }},
        {"--config", [&](const std::string& v) { return options.configPath = v, !v.empty(); }},
        {"--window-size",
         [&](const std::string& v) {
             // The text is cut at the first "x": "1280x720" gives 1280 and 720, while "1280x720x2"
             // leaves "720x2", which parseNumber refuses. The size is stored once both sides have
             // passed.
             const size_t x = v.find('x');
             int width = 0;
             int height = 0;
             if (x == std::string::npos || !parseNumber(v.substr(0, x), width) ||
                 !parseNumber(v.substr(x + 1), height) || width < kMinWindowSide ||
                 height < kMinWindowSide || width > kMaxWindowSide || height > kMaxWindowSide)
                 return false;
             options.windowSize = std::make_pair(width, height);
             return true;
         }},
    };

    // Starts at 1 because argv[0] is the program's name.
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the flag is set, so a bad option later in the line still
            // fails.
            options.help = true;
            continue;
        }
        if (arg == "--headless") {
            options.headless = true;
            continue;
        }
        if (arg == "--no-draw") {
            options.noDraw = true;
            continue;
        }
        if (arg == "--verbose") {
            options.verbose = true;
            continue;
        }
        if (arg == "--battle") {
            int area = 0;
            int stage = 0;
            // Both values must exist before argv is read: with argc 4 and the option at 1, they
            // are at 2 and 3.
            if (i + 2 >= argc) {
                error = "--battle needs an area and a stage";
                return false;
            }
            if (!parseNumber(std::string(argv[i + 1]), area) ||
                !parseNumber(std::string(argv[i + 2]), stage) || area < 0 || stage < 0) {
                error = std::string("bad value for --battle: ") + argv[i + 1] + " " + argv[i + 2];
                return false;
            }
            options.battle = std::make_pair(area, stage);
            // Steps over the two values; the loop's own increment then moves on to the next
            // option.
            i += 2;
            continue;
        }
        std::string value;
        bool hasInlineValue = false;
        // The switches above are compared whole, so the "=" form works just for options in the
        // table. The cut is at the first "=": "--config=a=b" gives the value "a=b". The value is
        // taken before arg is shortened to the name, which the lookup and the messages use.
        if (size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInlineValue = true;
        }
        auto setter = withValue.find(arg);
        if (setter == withValue.end()) {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
        // The flag, not an empty value, tells whether one was given, so "--data-dir=" passes an
        // empty text instead of swallowing the next argument. A separate value is taken as it
        // stands, even if it starts with dashes, which lets "--script -" work.
        if (!hasInlineValue) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            value = argv[++i];
        }
        if (!setter->second(value)) {
            error = "bad value for " + arg + ": " + value;
            return false;
        }
    }
    // Tested here because --headless may come after --script. An empty script path counts as no
    // script.
    if (!options.scriptPath.empty() && !options.headless) {
        error = "--script needs --headless";
        return false;
    }
    // With both options given, the message names --battle.
    if ((options.battle || options.noDraw) && !options.headless) {
        error = std::string(options.battle ? "--battle" : "--no-draw") + " needs --headless";
        return false;
    }
    return true;
}
