/*
 * Turns script text into a list of checked commands, one line at a time. The first word picks a
 * row of the grammar table, the row decides how the rest of the line is read, and the resulting
 * numbers and text pass a range check before the command is appended. Parsing stops at the first
 * bad line. ScriptRunner indexes the numbers by position without checking, so it relies on the
 * counts enforced here.
 */
#include "Script.h"

#include "engine/input/Key.h"

#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace {

struct Grammar {
    ScriptCommand::Kind kind;
    int numbers;  // how many numeric arguments
    bool text;    // the rest of the line is one text argument
    // The one number may be left out, for this value.
    bool optionalNumber = false;
    double defaultNumber = 0;
};

const std::map<std::string, Grammar>& grammar() {
    using K = ScriptCommand::Kind;
    // Built once, on the first call. The wait-network row reads: one number, no text, the number
    // may be left out, and it is then 10.
    static const std::map<std::string, Grammar> table = {
        {"wait", {K::Wait, 1, false}},
        {"tap", {K::Tap, 2, false}},
        {"drag", {K::Drag, 5, false}},
        {"tap-text", {K::TapText, 0, true}},
        {"type", {K::Type, 0, true}},
        {"back", {K::Back, 0, false}},
        {"background", {K::Background, 0, false}},
        {"foreground", {K::Foreground, 0, false}},
        {"clock", {K::Clock, 1, false}},
        {"screenshot", {K::Screenshot, 0, true}},
        {"dump", {K::Dump, 0, true}},
        {"log", {K::Log, 0, true}},
        {"spin", {K::Spin, 0, false}},
        {"wait-network", {K::WaitNetwork, 1, false, true, 10}},
        {"store-complete", {K::StoreComplete, 0, true}},
        {"native", {K::Native, 0, true}},
        {"key", {K::Key, 0, true}},
        {"wheel", {K::Wheel, 3, false}},
        {"quit", {K::Quit, 0, false}},
    };
    return table;
}

std::string trim(const std::string& text) {
    // getline leaves the carriage return of a CRLF line in place, so it is trimmed along with the
    // blanks: "  tap 1 2 \r" begins at 2 and ends at 8, which gives the 7 characters "tap 1 2".
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

// "spin" alone, or "spin 012 345 000": each reel's kinds, bottom row first.
bool parseSpin(const std::string& rest, std::vector<double>& kinds) {
    std::istringstream words(rest);
    std::string word;
    int groups = 0;
    while (words >> word) {
        if (word.size() != 3)
            return false;
        for (char kind : word) {
            if (kind < '0' || kind > '5')
                return false;
            kinds.push_back(kind - '0');
        }
        ++groups;
    }
    // On success there are either no kinds or exactly nine: "012 345 000" gives 0 1 2 3 4 5 0 0 0.
    // ScriptRunner::spin tells the two cases apart by the size.
    return groups == 0 || groups == 3;
}

// strtod also reads "nan" and "inf"; no command can use those.
bool parseNumber(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    // The whole word must be consumed, so "12x" fails; "1e999" overflows to infinity and fails
    // too.
    return !word.empty() && end && *end == '\0' && std::isfinite(value);
}

// Why the command's numbers cannot be carried out, or empty. Frames are counted in an int,
// the wall clock in 64-bit seconds, touches in float points.
std::string rangeError(const ScriptCommand& command) {
    using K = ScriptCommand::Kind;
    const std::vector<double>& n = command.numbers;
    // The time is the last number in all three: the fifth for drag, the only one for the others.
    if (command.kind == K::Wait || command.kind == K::Drag || command.kind == K::WaitNetwork) {
        if (n.back() < 0)
            return "a time cannot be negative";
        if (n.back() > Script::kMaxSeconds)
            return "a time cannot pass " + std::to_string(Script::kMaxSeconds) + " seconds";
    }
    if (command.kind == K::Clock && std::fabs(n[0]) > Script::kMaxClockSeconds)
        return "the clock cannot move more than " + std::to_string(Script::kMaxClockSeconds) +
               " seconds";
    // Refusing a bad name here lets the runner ignore the result of keyFromName.
    if (command.kind == K::Key) {
        engine::Key key;
        if (!engine::keyFromName(command.text, key))
            return "unknown key '" + command.text + "' (Escape, Backspace, Space, Enter)";
    }
    if (command.kind == K::Tap || command.kind == K::Drag || command.kind == K::Wheel) {
        // Stops at four because drag's fifth number is a time, checked above; tap has only two
        // numbers and wheel three.
        for (size_t i = 0; i < 4 && i < n.size(); ++i) {
            if (std::fabs(n[i]) > Script::kMaxCoordinate)
                return "a point cannot lie beyond " + std::to_string(Script::kMaxCoordinate) +
                       " points";
        }
    }
    return {};
}

}  // namespace

bool Script::parse(const std::string& source, Script& script, std::string& error) {
    std::istringstream lines(source);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string line = trim(raw);
        // A # marks a comment only at the start of a line; further along it belongs to the
        // argument.
        if (line.empty() || line[0] == '#')
            continue;
        size_t space = line.find_first_of(" \t");
        std::string name = line.substr(0, space);
        std::string rest = space == std::string::npos ? "" : trim(line.substr(space));
        auto entry = grammar().find(name);
        if (entry == grammar().end()) {
            error = "line " + std::to_string(lineNumber) + ": unknown command '" + name + "'";
            return false;
        }
        const Grammar& g = entry->second;
        ScriptCommand command{g.kind, lineNumber, {}, {}};
        // Handled before the numeric case, where "012" would be read as the single number 12.
        if (g.kind == ScriptCommand::Kind::Spin) {
            if (!parseSpin(rest, command.numbers)) {
                error = "line " + std::to_string(lineNumber) +
                        ": spin takes nothing or three groups of three kinds 0-5 (spin 000 111 "
                        "222)";
                return false;
            }
        } else if (g.text) {
            if (rest.empty()) {
                error = "line " + std::to_string(lineNumber) + ": " + name + " needs a text";
                return false;
            }
            command.text = rest;
        } else {
            std::istringstream words(rest);
            std::string word;
            while (words >> word) {
                double value = 0;
                if (!parseNumber(word, value)) {
                    error =
                        "line " + std::to_string(lineNumber) + ": '" + word + "' is not a number";
                    return false;
                }
                command.numbers.push_back(value);
            }
            // Filled in before the count is checked, so a bare wait-network passes with its
            // default.
            if (g.optionalNumber && command.numbers.empty())
                command.numbers.push_back(g.defaultNumber);
            if (static_cast<int>(command.numbers.size()) != g.numbers) {
                error = "line " + std::to_string(lineNumber) + ": " + name + " takes " +
                        std::to_string(g.numbers) + " numbers";
                return false;
            }
        }
        // Must follow the count check, since rangeError reads the numbers by position.
        if (std::string reason = rangeError(command); !reason.empty()) {
            error = "line " + std::to_string(lineNumber) + ": " + reason;
            return false;
        }
        // Commands are appended, so after a failure the script still holds those before the bad
        // line.
        script.commands.push_back(std::move(command));
    }
    return true;
}
