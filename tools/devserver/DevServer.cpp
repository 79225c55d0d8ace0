/*
 * Serves the game's endpoints, icons, sheets and admin routes over TLS on loopback and logs the
 * requests it handles. start() binds the port, builds the routes and only then starts the accept
 * thread; stop() undoes this, and a non-null server_ marks the running state. A routed request
 * goes through handle(), which checks the key, takes a planned fault unless the route is an admin
 * one, runs the handler and writes the log entry. Preflights are answered earlier, in
 * answerPreflight(). A route's name ties together its faults, log entries and cross-origin
 * permission.
 */
#include "DevServer.h"

#include <openssl/crypto.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <csignal>
#include <ctime>
#include <filesystem>
#include <stdexcept>

#include "AdminEndpoints.h"
#include "CrossOrigin.h"
#include "GameEndpoints.h"
#include "Identifiers.h"

namespace devserver {

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Used both for the httplib route and for the preflight table, so the two accept the same paths.
// Group 1 is the id that serveIcon() parses: /icons/12.png gives 12.
const char* const kIconPattern = R"(/icons/(\d+)\.png)";

// Returns its argument so that the constructor can create the folder inside its initializer list,
// before the members that open files there are built.
const std::string& ensureFolder(const std::string& folder) {
    fs::create_directories(folder);
    return folder;
}

std::string timestamp() {
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The part of the second that strftime cannot print: 1234567 ms since the epoch gives 1234567
    // % 1000 = 567, written as .567 after the seconds.
    auto millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() %
        1000;
    std::tm utc{};
    // Requests run on several threads; gmtime_r fills the caller's struct, where gmtime would
    // share a static one.
    gmtime_r(&seconds, &utc);
    char text[40];
    std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &utc);
    std::snprintf(text + length, sizeof text - length, ".%03dZ", static_cast<int>(millis));
    return text;
}

// An empty expected secret never matches, not even an empty or absent header. The sizes must agree
// before CRYPTO_memcmp runs, because it reads expected.size() bytes from both buffers; its time
// does not depend on where they differ.
bool sameSecret(const std::string& given, const std::string& expected) {
    return !expected.empty() && given.size() == expected.size() &&
           CRYPTO_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

void sendReply(httplib::Response& response, const Reply& reply) {
    response.status = reply.status;
    response.set_content(reply.body.dump(), "application/json; charset=utf-8");
}

// Closes the TCP connection under the TLS session, so the client sees the peer vanish with no
// status line; httplib's own write of the response then fails quietly.
void dropConnection(const httplib::Request& request) {
    if (request.ssl)
        ::shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
}

nlohmann::json describe(const Fault& fault) {
    nlohmann::json description = {{"delay_ms", fault.delay.count()}, {"drop", fault.drop}};
    if (fault.status)
        description["status"] = *fault.status;
    if (!fault.location.empty())
        description["location"] = fault.location;
    return description;
}

}  // namespace

// Members are built in the order the class declares them: config_ first, since the others read it,
// then authority_, whose argument creates the folder that store_ and log_ write into.
DevServer::DevServer(Config config)
    : config_(std::move(config)),
      authority_(CertificateAuthority::openOrCreate(ensureFolder(config_.stateDir))),
      store_((fs::path(config_.stateDir) / "devserver.db").string()),
      log_((fs::path(config_.stateDir) / "requests.log").string(), config_.echoLog) {
    // sameSecret() refuses an empty secret, so with one of these empty every request to the routes
    // behind it would get a 401.
    if (config_.apiKey.empty() || config_.adminToken.empty())
        throw std::invalid_argument("the API key and the admin token must not be empty");
}

// Destroying a std::thread that is still joinable ends the process, so the thread is joined here
// even if the caller never called stop().
DevServer::~DevServer() {
    stop();
}

int DevServer::start(int port) {
    if (server_)
        throw std::logic_error("the server runs already");
    // Clients may go away before their answer is written, and a dropped connection is written
    // to on purpose; either must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    CertificateAuthority::Issued issued = authority_.issueLoopbackCertificate();
    server_ = std::make_unique<httplib::SSLServer>(issued.certificate.get(), issued.key.get());
    if (!server_->is_valid())
        throw std::runtime_error("cannot set up TLS");
    // Large enough for test icons beyond the game's 8 MiB response cap.
    server_->set_payload_max_length(64 * 1024 * 1024);
    // Headers and body go out in separate writes; without this each answer waits for the
    // client's delayed acknowledgement.
    server_->set_tcp_nodelay(true);
    // Both ways end in one rule: a positive port_ is the bound port, anything else is a failure.
    // With port 0 the system chooses, so later code must read port_ and not `port`.
    port_ = port == 0 ? server_->bind_to_any_port("127.0.0.1")
                      : (server_->bind_to_port("127.0.0.1", port) ? port : -1);
    if (port_ <= 0) {
        server_.reset();
        throw std::runtime_error("cannot listen on 127.0.0.1:" + std::to_string(port));
    }
    // After binding, because the icon URLs given to the endpoints contain port_, and before the
    // thread starts, so the route table is complete when the first request is served.
    installRoutes();
    thread_ = std::thread([this] { server_->listen_after_bind(); });
    // stop() is ignored until the accept loop runs.
    for (int i = 0; i < 5000 && !server_->is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return port_;
}

void DevServer::stop() {
    // Lets the destructor follow an explicit stop(), or run on an object that was never started.
    if (!server_)
        return;
    // The order matters: this ends the accept loop, join() waits for the thread that still uses
    // server_, and only then may the object be destroyed.
    server_->stop();
    if (thread_.joinable())
        thread_.join();
    server_.reset();
}

std::string DevServer::getBaseUrl() const {
    return "https://127.0.0.1:" + std::to_string(port_) + "/";
}

nlohmann::json DevServer::getAddress() const {
    // getBaseUrl() ends in a slash, so the suffixes here start without one. The values are useful
    // only once start() has set port_.
    return {{"port", port_},
            {"serverBaseUrl", getBaseUrl()},
            {"serverCaFile", getCaFile()},
            {"sheetServiceEndpoint", getBaseUrl() + "sheets"},
            {"adminUrl", getBaseUrl() + "admin/"}};
}

void DevServer::installRoutes() {
    endpoints_ = std::make_unique<GameEndpoints>(store_, getBaseUrl() + "icons/");
    // start() may follow stop() on the same object, and the entries of the earlier run must not
    // pile up.
    crossOriginRoutes_.clear();
    for (const std::string& path : GameEndpoints::paths())
        crossOriginRoutes_.push_back({std::regex("/" + path), path, "POST"});
    crossOriginRoutes_.push_back({std::regex(kIconPattern), "icons", "GET"});
    crossOriginRoutes_.push_back({std::regex("/sheets"), "sheets", "GET"});
    // Every other OPTIONS request gets the answer it got before there were preflights.
    server_->set_pre_routing_handler(
        [this](const httplib::Request& request, httplib::Response& response) {
            // Handled ends the request here, so handle() does not see an answered preflight; that
            // is why answerPreflight() writes its own log entry.
            return answerPreflight(request, response) ? httplib::Server::HandlerResponse::Handled
                                                      : httplib::Server::HandlerResponse::Unhandled;
        });

    for (const std::string& path : GameEndpoints::paths()) {
        // The server keeps the handler long after this loop ends, so the lambda holds its own copy
        // of path.
        route("POST", "/" + path, path, Guard::ApiKey,
              [this, path](const httplib::Request& request, httplib::Response& response) {
                  sendReply(response, endpoints_->answer(path, request.body));
              });
    }
    // The icon download is a plain GET with no headers, and the sheet loader sends no key.
    route("GET", kIconPattern, "icons", Guard::None,
          [this](const httplib::Request& request, httplib::Response& response) {
              serveIcon(request, response);
          });
    route("GET", "/sheets", "sheets", Guard::None,
          [this](const httplib::Request& request, httplib::Response& response) {
              serveSheet(request, response);
          });

    // These must equal the names given to route() above, because handle() looks faults up under
    // those strings.
    std::vector<std::string> faultNames = GameEndpoints::paths();
    faultNames.push_back("icons");
    faultNames.push_back("sheets");
    admin_ = std::make_unique<AdminEndpoints>(store_, faults_, faultNames, getBaseUrl() + "icons/");
    for (const AdminEndpoints::Route& admin : admin_->routes()) {
        // A copy, since the lambda is kept by the server while `admin` refers to an element of the
        // list being walked.
        auto answer = admin.answer;
        route(admin.method, admin.pattern, std::string(admin.pattern).substr(1), Guard::AdminToken,
              [answer](const httplib::Request& request, httplib::Response& response) {
                  sendReply(response, answer(request));
              });
    }

    // Last, so only requests no route above took end here, and are logged like the others.
    for (const char* method : {"GET", "POST", "PUT", "DELETE"}) {
        route(method, ".*", "unknown", Guard::None,
              [](const httplib::Request&, httplib::Response& response) {
                  sendReply(response, GameEndpoints::refusal(404, "No such endpoint.",
                                                             "そのエンドポイントはありません。"));
              });
    }
}

void DevServer::route(const std::string& method, const std::string& pattern,
                      const std::string& name, Guard guard, Handler handler) {
    // The lambda owns copies of name, guard and handler because httplib stores it. Going through
    // handle() is what gives a route its key check, faults and log entry, so routes should not be
    // registered on server_ directly.
    httplib::Server::Handler wrapped = [this, name, guard, handler](const httplib::Request& request,
                                                                    httplib::Response& response) {
        handle(name, guard, request, response, handler);
    };
    // A name other than GET, POST and PUT is registered as DELETE, so a further method needs a
    // branch of its own.
    if (method == "GET")
        server_->Get(pattern, wrapped);
    else if (method == "POST")
        server_->Post(pattern, wrapped);
    else if (method == "PUT")
        server_->Put(pattern, wrapped);
    else
        server_->Delete(pattern, wrapped);
}

void DevServer::handle(const std::string& name, Guard guard, const httplib::Request& request,
                       httplib::Response& response, const Handler& handler) {
    // Taken before the key check and the planned delay, so a fault of 200 ms shows up as a
    // duration_ms of at least 200.
    Clock::time_point started = Clock::now();
    nlohmann::json entry = startEntry(name, request);

    std::optional<Fault> fault;
    // A refused request takes no fault, so the plan is left for the next request that carries the
    // right key.
    if (!authorized(guard, request)) {
        sendReply(response,
                  guard == Guard::AdminToken
                      ? GameEndpoints::refusal(401, "The admin token is missing or wrong.",
                                               "管理トークンがないか、正しくありません。")
                      : GameEndpoints::refusal(401, "The API key is missing or wrong.",
                                               "APIキーがないか、正しくありません。"));
    } else {
        // Admin requests neither use up nor suffer a fault, so they stay usable while the game's
        // routes are made to fail.
        if (guard != Guard::AdminToken)
            fault = faults_.take(name);
        // Each kind of fault waits first. One with neither drop nor status only delays: after the
        // sleep it reaches the normal answer below.
        if (fault)
            std::this_thread::sleep_for(fault->delay);
        if (fault && fault->drop) {
            dropConnection(request);
            // Not what the log shows: for a drop, finishEntry() is given no response and writes a
            // null status.
            response.status = 500;
        } else if (fault && fault->status) {
            response.status = *fault->status;
            response.set_content(fault->body, fault->contentType.c_str());
            if (!fault->location.empty())
                response.set_header("Location", fault->location);
        } else {
            answer(request, response, handler);
        }
    }

    // Placed after all the branches, so refusals and planned errors carry the header too; without
    // it a browser hides their status and body from the page.
    allowCrossOrigin(name, request, response);

    if (fault)
        entry["fault"] = describe(*fault);
    finishEntry(entry, fault && fault->drop ? nullptr : &response, started);
}

nlohmann::json DevServer::startEntry(const std::string& name,
                                     const httplib::Request& request) const {
    // The headers can hold the API key or the admin token, so they reach the log by way of
    // maskedHeaders() and not directly.
    nlohmann::json entry = {{"time", timestamp()},
                            {"method", request.method},
                            {"target", request.target},
                            {"endpoint", name},
                            {"headers", RequestLog::maskedHeaders(request.headers)}};
    RequestLog::addBody(entry, "body", request.body, request.get_header_value("Content-Type"));
    return entry;
}

void DevServer::finishEntry(nlohmann::json& entry, const httplib::Response* response,
                            Clock::time_point started) {
    if (response) {
        entry["status"] = response->status;
        RequestLog::addBody(entry, "response", response->body,
                            response->get_header_value("Content-Type"));
    } else {
        entry["status"] = nullptr;
    }
    entry["duration_ms"] =
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - started).count();
    log_.write(entry);
}

const DevServer::CrossOriginRoute* DevServer::crossOriginRoute(const std::string& path) const {
    for (const CrossOriginRoute& route : crossOriginRoutes_) {
        // regex_match needs the whole path to fit: /icons/12.png is found, /icons/12.png/x is not.
        // The returned pointer refers into crossOriginRoutes_, which changes only in
        // installRoutes(), before requests are served.
        if (std::regex_match(path, route.path))
            return &route;
    }
    return nullptr;
}

// A browser asks before it sends the API key from another origin. Faults are not taken here:
// they stand for the server's answer to the request itself.
bool DevServer::answerPreflight(const httplib::Request& request, httplib::Response& response) {
    // A preflight names the method it asks for in this header; an OPTIONS request without it goes
    // on to normal routing.
    if (request.method != "OPTIONS" || !request.has_header("Access-Control-Request-Method"))
        return false;
    const CrossOriginRoute* route = crossOriginRoute(request.path);
    std::optional<std::string> origin = loopbackPageOrigin(request.get_header_value("Origin"));
    if (!route || !origin)
        return false;
    Clock::time_point started = Clock::now();
    nlohmann::json entry = startEntry(route->name, request);
    response.status = 204;
    response.set_header("Access-Control-Allow-Origin", *origin);
    // The route's own method, whatever was asked for; the browser compares the two and gives up on
    // a mismatch.
    response.set_header("Access-Control-Allow-Methods", route->method);
    response.set_header("Access-Control-Allow-Headers",
                        std::string(kApiKeyHeader) + ", Content-Type");
    // In seconds, so a browser may reuse the answer for up to ten minutes.
    response.set_header("Access-Control-Max-Age", "600");
    // The answer depends on Origin, so a cache must not hand one origin's copy to another.
    response.set_header("Vary", "Origin");
    finishEntry(entry, &response, started);
    return true;
}

// The page omits credentials, so the origin is echoed without Allow-Credentials.
void DevServer::allowCrossOrigin(const std::string& name, const httplib::Request& request,
                                 httplib::Response& response) const {
    bool crossOriginName = false;
    for (const CrossOriginRoute& route : crossOriginRoutes_)
        crossOriginName = crossOriginName || route.name == name;
    // A request without an Origin header reads as an empty string, which fits neither prefix, so
    // clients other than browsers get no extra headers.
    std::optional<std::string> origin = loopbackPageOrigin(request.get_header_value("Origin"));
    if (!crossOriginName || !origin)
        return;
    response.set_header("Access-Control-Allow-Origin", *origin);
    response.set_header("Vary", "Origin");
}

void DevServer::answer(const httplib::Request& request, httplib::Response& response,
                       const Handler& handler) {
    // A failing state file answers 500 with the reason, and the request is still logged.
    try {
        handler(request, response);
    } catch (const std::exception& error) {
        sendReply(response, {500, {{"error_message", error.what()}}});
    }
}

bool DevServer::authorized(Guard guard, const httplib::Request& request) const {
    switch (guard) {
        case Guard::ApiKey:
            return sameSecret(request.get_header_value(kApiKeyHeader), config_.apiKey);
        case Guard::AdminToken:
            return sameSecret(request.get_header_value(kAdminTokenHeader), config_.adminToken);
        case Guard::None:
            break;
    }
    // Reached by Guard::None. A new Guard value without a case of its own would also end here and
    // be let through.
    return true;
}

void DevServer::serveIcon(const httplib::Request& request, httplib::Response& response) {
    // The pattern admits digits of any length, so parsing may still fail. That, an unknown app and
    // an app without an icon all end in the same 404.
    std::optional<std::int64_t> id = parseDecimalId(request.matches[1]);
    std::optional<Icon> icon = id ? store_.icon(*id) : std::nullopt;
    if (!icon) {
        sendReply(response,
                  GameEndpoints::refusal(404, "No such icon.", "そのアイコンはありません。"));
        return;
    }
    // Set here, so the request log sees the status httplib would only fill in later.
    response.status = 200;
    response.set_content(icon->bytes, icon->contentType.c_str());
}

void DevServer::serveSheet(const httplib::Request& request, httplib::Response& response) {
    std::string bookId = request.get_param_value("book_id");
    std::string sheetName = request.get_param_value("sheet_name");
    // A missing query parameter reads as an empty string, so it gets the 404 without a look into
    // the store.
    std::optional<std::string> document =
        bookId.empty() || sheetName.empty() ? std::nullopt : store_.sheet(bookId, sheetName);
    if (!document) {
        sendReply(response,
                  GameEndpoints::refusal(404, "No such sheet.", "そのシートはありません。"));
        return;
    }
    response.status = 200;
    response.set_content(*document, "application/json; charset=utf-8");
}

}  // namespace devserver
