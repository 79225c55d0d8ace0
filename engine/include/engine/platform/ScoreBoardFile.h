#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace engine {

// The best score per leaderboard of desktop runs, kept in "scores.json" in the writable
// directory as one JSON object, board id → best score, replaced atomically.
class ScoreBoardFile {
  public:
    static constexpr const char* kFileName = "scores.json";

    // Keeps `score` when it beats the board's best (or the board has none). A file that
    // cannot be read or parsed is moved aside (one log line) and a fresh one begun; one that
    // cannot even be moved is left alone and the post fails.
    static bool post(const std::string& board, int64_t score);
    static std::map<std::string, int64_t> read();
    static std::optional<int64_t> best(const std::string& board);

  private:
    // Null when the file can be neither read nor moved aside.
    static std::optional<std::map<std::string, int64_t>> readBoards();
};

}  // namespace engine
