#pragma once

#include <httplib.h>

#include <chrono>
#include <string>
#include <thread>

// Runs a test's httplib server on 127.0.0.1 on a free port until it goes out of scope.
class HttpLoopbackServer {
  public:
    explicit HttpLoopbackServer(httplib::Server& server, const std::string& scheme = "http")
        : server_(server), scheme_(scheme) {
        port_ = server_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { server_.listen_after_bind(); });
        // stop() is ignored until the accept loop runs, so wait for it (bounded).
        for (int i = 0; i < 5000 && !server_.is_running(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~HttpLoopbackServer() {
        server_.stop();
        thread_.join();
    }
    HttpLoopbackServer(const HttpLoopbackServer&) = delete;
    HttpLoopbackServer& operator=(const HttpLoopbackServer&) = delete;

    int port() const { return port_; }
    std::string url(const std::string& path) const {
        return scheme_ + "://127.0.0.1:" + std::to_string(port_) + path;
    }

  private:
    httplib::Server& server_;
    std::string scheme_;
    int port_ = -1;
    std::thread thread_;
};
