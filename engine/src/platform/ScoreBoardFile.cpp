#include "engine/platform/ScoreBoardFile.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

std::string scoresPath() {
    return FileUtils::instance().getWritablePath() + ScoreBoardFile::kFileName;
}

}  // namespace

std::map<std::string, int64_t> ScoreBoardFile::read() {
    std::map<std::string, int64_t> scores;
    std::string path = scoresPath();
    if (!std::filesystem::exists(path))
        return scores;
    std::optional<JsonValue> document = Json::parse(FileUtils::instance().getStringFromFile(path));
    if (!document || !document->is_object()) {
        log("ScoreBoardFile: %s is not a JSON object; starting from no scores", path.c_str());
        return scores;
    }
    for (const auto& [board, score] : document->items()) {
        if (score.is_number_integer())
            scores[board] = score.get<int64_t>();
    }
    return scores;
}

std::optional<int64_t> ScoreBoardFile::best(const std::string& board) {
    std::map<std::string, int64_t> scores = read();
    auto entry = scores.find(board);
    if (entry == scores.end())
        return std::nullopt;
    return entry->second;
}

bool ScoreBoardFile::post(const std::string& board, int64_t score) {
    std::map<std::string, int64_t> scores = read();
    auto entry = scores.find(board);
    if (entry != scores.end() && entry->second >= score)
        return true;
    scores[board] = score;
    std::string text = JsonValue(scores).dump(2, ' ', false, JsonValue::error_handler_t::replace);
    text += "\n";
    return AtomicFile::write(scoresPath(), text.data(), text.size());
}

}  // namespace engine
