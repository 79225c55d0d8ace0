#include "Script.h"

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
        {"wait-network", {K::WaitNetwork, 1, false, true, 10}},
        {"store-complete", {K::StoreComplete, 0, true}},
        {"native", {K::Native, 0, true}},
        {"quit", {K::Quit, 0, false}},
    };
    return table;
}

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    if (begin == std::string::npos)
        return {};
    size_t end = text.find_last_not_of(" \t\r");
    return text.substr(begin, end - begin + 1);
}

bool parseNumber(const std::string& word, double& value) {
    char* end = nullptr;
    value = std::strtod(word.c_str(), &end);
    return !word.empty() && end && *end == '\0';
}

}  // namespace

bool Script::parse(const std::string& source, Script& script, std::string& error) {
    std::istringstream lines(source);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(lines, raw)) {
        ++lineNumber;
        std::string line = trim(raw);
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
        if (g.text) {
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
            if (g.optionalNumber && command.numbers.empty())
                command.numbers.push_back(g.defaultNumber);
            if (static_cast<int>(command.numbers.size()) != g.numbers) {
                error = "line " + std::to_string(lineNumber) + ": " + name + " takes " +
                        std::to_string(g.numbers) + " numbers";
                return false;
            }
        }
        bool negativeTime =
            (g.kind == ScriptCommand::Kind::Wait || g.kind == ScriptCommand::Kind::Drag ||
             g.kind == ScriptCommand::Kind::WaitNetwork) &&
            command.numbers.back() < 0;
        if (negativeTime) {
            error = "line " + std::to_string(lineNumber) + ": a time cannot be negative";
            return false;
        }
        script.commands.push_back(std::move(command));
    }
    return true;
}
