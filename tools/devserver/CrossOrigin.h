#pragma once

#include <optional>
#include <string>

namespace devserver {

// The browser build's page is served on loopback by the project's own scripts; only a page of
// such an origin may read the game's answers from this server.
// `origin` itself when it is "http://127.0.0.1:PORT" or "http://localhost:PORT", else nothing.
std::optional<std::string> loopbackPageOrigin(const std::string& origin);

}  // namespace devserver
