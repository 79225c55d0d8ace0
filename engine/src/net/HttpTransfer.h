#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/net/HttpRequest.h"

namespace engine {

// One blocking transfer with libcurl, run on the HTTP worker. Works on plain copies only, so
// no engine object is touched off the game thread.
class HttpTransfer {
  public:
    struct Input {
        HttpMethod method = HttpMethod::Get;
        std::string url;
        std::vector<std::string> headers;
        std::vector<char> body;
        std::string caFile;
        std::chrono::milliseconds connectTimeout{0};
        std::chrono::milliseconds totalTimeout{0};
        std::size_t maxResponseBytes = 0;
    };
    struct Result {
        bool transferred = false;
        long responseCode = 0;
        std::vector<char> body;
        std::string errorText;
        // The request went out: the server may have acted on it even without an answer.
        bool sent = false;
    };

    // Loads and initialises libcurl for the process; call once, on the game thread, before any
    // perform. A libcurl that cannot be loaded fails every transfer, saying so.
    static void initialiseLibrary();
    // Gives up early, as a failed transfer, once `cancel` becomes true.
    static Result perform(const Input& input, const std::atomic<bool>& cancel);
};

}  // namespace engine
