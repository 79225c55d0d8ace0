/*
 * Keeps the best score of each board in one JSON object in the writable folder. Nothing is cached:
 * each read, best or post goes to the file again. A post reads all boards, changes one and writes
 * the whole object back through AtomicFile.
 */
#include "engine/platform/ScoreBoardFile.h"

#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Json.h"

namespace engine {
namespace {

std::string scoresPath() {
    return FileUtils::instance().getWritablePath() + ScoreBoardFile::kFileName;
}

}  // namespace

// An empty map means nothing stands in the way of a new file: there was none, or the bad one was
// moved aside. No value means the bad file is still at its path, and post must not replace it.
std::optional<std::map<std::string, int64_t>> ScoreBoardFile::readBoards() {
    std::map<std::string, int64_t> scores;
    const std::string path = scoresPath();
    bool missing = false;
    std::optional<std::string> text = AtomicFile::read(path, &missing);
    if (missing)
        return scores;
    std::optional<JsonValue> document = text ? Json::parse(*text) : std::nullopt;
    if (!document || !document->is_object()) {
        // Kept for whoever wants the boards back; the next post starts a fresh file.
        if (!AtomicFile::moveAside(path, "is not a JSON object of scores"))
            return std::nullopt;
        return scores;
    }
    for (const auto& [board, score] : document->items()) {
        // Other values, such as 12.5 or a string, are skipped and so are absent from the file
        // after the next write.
        if (score.is_number_integer())
            scores[board] = score.get<int64_t>();
    }
    return scores;
}

// For readers, a file that cannot be used counts as having no scores.
std::map<std::string, int64_t> ScoreBoardFile::read() {
    return readBoards().value_or(std::map<std::string, int64_t>());
}

std::optional<int64_t> ScoreBoardFile::best(const std::string& board) {
    std::map<std::string, int64_t> scores = read();
    auto entry = scores.find(board);
    if (entry == scores.end())
        return std::nullopt;
    return entry->second;
}

bool ScoreBoardFile::post(const std::string& board, int64_t score) {
    // A file that could not be read is not written over with this one board.
    std::optional<std::map<std::string, int64_t>> boards = readBoards();
    if (!boards)
        return false;
    std::map<std::string, int64_t>& scores = *boards;
    auto entry = scores.find(board);
    // With 500 stored, posting 400 or 500 succeeds without a write and 501 replaces it. A board's
    // first score is stored whatever its value.
    if (entry != scores.end() && entry->second >= score)
        return true;
    scores[board] = score;
    // The replace handler substitutes invalid UTF-8 in a board name, where the default one would
    // throw.
    std::string text = JsonValue(scores).dump(2, ' ', false, JsonValue::error_handler_t::replace);
    text += "\n";
    return AtomicFile::write(scoresPath(), text.data(), text.size());
}

}  // namespace engine
