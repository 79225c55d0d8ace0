/*
 * Runs the development server from the command line until SIGINT or SIGTERM. main parses the
 * options, settles the two secrets, starts the server and records its address in server.json in
 * the state folder. A second run with --print-config reads that file, which is how it finds the
 * running server.
 */
#include <pthread.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>

#include "DevServer.h"
#include "SecretFile.h"

namespace {

namespace fs = std::filesystem;

const char* const kUsage =
    "usage: kavosta-devserver [options]\n"
    "  --port N             port on 127.0.0.1; 0 (the default) picks a free one\n"
    "  --state DIR          state folder (default devserver-state)\n"
    "  --api-key KEY        the API key the game sends (also KAVOSTA_DEVSERVER_API_KEY;\n"
    "                       default: DIR/api-key, made at the first start)\n"
    "  --admin-token TOKEN  the admin routes' token (also KAVOSTA_DEVSERVER_ADMIN_TOKEN;\n"
    "                       default: DIR/admin-token, made at the first start)\n"
    "  --quiet              log requests to DIR/requests.log only, not to standard error\n"
    "  --print-config       print the running server's configuration values for the game\n"
    "                       (from DIR/server.json) and exit\n";

struct Options {
    int port = 0;
    std::string stateDir = "devserver-state";
    // Empty means not given, which sends resolveSecret on to the environment and then the file.
    std::string apiKey;
    std::string adminToken;
    bool quiet = false;
    bool printConfig = false;
};

// Returns false for --help as well as for mistakes; main tells the two apart. An option that needs
// a value but comes last falls through to the final else. The value is taken as it stands, even
// when it starts with "--".
bool parse(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string option = argv[i];
        bool hasValue = i + 1 < argc;
        if (option == "--help") {
            return false;
        } else if (option == "--quiet") {
            options.quiet = true;
        } else if (option == "--print-config") {
            options.printConfig = true;
        } else if (hasValue && option == "--port") {
            char* end = nullptr;
            long port = std::strtol(argv[++i], &end, 10);
            // "80x" is refused because end stops at the "x". A number too large for long is
            // clamped by strtol and then fails the range test.
            if (*end != '\0' || port < 0 || port > 65535)
                return false;
            options.port = static_cast<int>(port);
        } else if (hasValue && option == "--state") {
            options.stateDir = argv[++i];
        } else if (hasValue && option == "--api-key") {
            options.apiKey = argv[++i];
        } else if (hasValue && option == "--admin-token") {
            options.adminToken = argv[++i];
        } else {
            return false;
        }
    }
    return !options.stateDir.empty();
}

// From the option, else the environment, else the state folder's file (made when missing).
// Returns the file used, or "" when the secret came from outside.
std::string resolveSecret(std::string& secret, const char* variable, const fs::path& file,
                          std::size_t length) {
    if (secret.empty()) {
        // A variable that is set but empty counts as unset, since the secret stays empty and the
        // file is used.
        if (const char* value = std::getenv(variable))
            secret = value;
    }
    if (!secret.empty())
        return "";
    secret = devserver::readOrCreateSecret(file.string(), length);
    // The absolute path still works for a reader of server.json that runs in another folder.
    return fs::absolute(file).string();
}

int printConfig(const fs::path& addressFile) {
    std::ifstream in(addressFile);
    // With exceptions turned off, a missing or broken file gives a discarded value, which is not
    // an object and so ends in the message below.
    nlohmann::json address = nlohmann::json::parse(in, nullptr, false);
    if (!address.is_object()) {
        std::cerr << "kavosta-devserver: no running server recorded in " << addressFile << "\n";
        return 1;
    }
    nlohmann::json config;
    for (const char* key : {"serverBaseUrl", "serverCaFile", "sheetServiceEndpoint"})
        config[key] = address.value(key, "");
    std::cout << config.dump() << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!parse(argc, argv, options)) {
        // Help that was asked for goes to standard output with status 0. Anything else that fails
        // to parse, including --help next to other options, goes to standard error with status 2.
        bool asked = argc == 2 && std::string(argv[1]) == "--help";
        (asked ? std::cout : std::cerr) << kUsage;
        return asked ? 0 : 2;
    }
    fs::path addressFile = fs::path(options.stateDir) / "server.json";
    // Comes before anything is created, so asking for the configuration makes no folder and no
    // secrets.
    if (options.printConfig)
        return printConfig(addressFile);

    // The request threads inherit this mask, so only the wait below sees the stop signals.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // sigwait needs the signals blocked. Otherwise their default action would end the process
    // without server.stop() and with server.json left behind.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // Must come before resolveSecret, which creates files in this folder but not the folder
        // itself.
        fs::create_directories(options.stateDir);
        fs::path state(options.stateDir);
        std::string apiKeyFile =
            resolveSecret(options.apiKey, "KAVOSTA_DEVSERVER_API_KEY", state / "api-key", 50);
        std::string adminTokenFile = resolveSecret(
            options.adminToken, "KAVOSTA_DEVSERVER_ADMIN_TOKEN", state / "admin-token", 32);

        devserver::DevServer server(
            {options.stateDir, options.apiKey, options.adminToken, !options.quiet});
        server.start(options.port);
        // Asked for only after start(), because with port 0 the port is not known earlier.
        nlohmann::json address = server.getAddress();
        // Only the file's path is added here, and only when the secret came from a file; one given
        // by option or environment has no path to show.
        if (!apiKeyFile.empty())
            address["apiKeyFile"] = apiKeyFile;
        if (!adminTokenFile.empty())
            address["adminTokenFile"] = adminTokenFile;
        // The temporary stream closes at the end of this statement, so server.json is complete
        // before the address is printed. A script that waits for that line can then read the file.
        // std::endl flushes, which matters when the output is a pipe.
        std::ofstream(addressFile) << address.dump(2) << "\n";
        std::cout << address.dump() << std::endl;

        int received = 0;
        // The main thread sleeps here while the server works, until one of the two signals
        // arrives.
        sigwait(&stopSignals, &received);
        server.stop();
        // With the file gone, --print-config reports that no server is running.
        fs::remove(addressFile);
    } catch (const std::exception& error) {
        std::cerr << "kavosta-devserver: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
