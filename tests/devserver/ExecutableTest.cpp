/*
 * Starts the server's executable as a child process and checks it from outside: the address line
 * it prints, one request over TLS, its exit codes and the files it leaves. ServerProcess owns the
 * child and the reading end of its output pipe; firstLine reads from that pipe, and stop or wait
 * collects the exit code. The single test keeps one server running while short second runs on the
 * same state folder ask for its configuration, once while it serves and once after it has stopped.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

// POSIX leaves the declaration of this variable to the program.
extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kApiKey = "ProcessKey0123456789abcdefghijklmnopqrstuvwxyzABCD";

// The server executable as a child process: no shell, standard output on a pipe, standard
// error in a file.
class ServerProcess {
  public:
    // If the pipe or the spawn fails, pid_ stays or becomes -1, which tells the destructor that
    // there is no child to stop.
    ServerProcess(std::vector<std::string> arguments, const fs::path& errorFile,
                  std::vector<std::string> environment) {
        arguments.insert(arguments.begin(), KAVOSTA_DEVSERVER_BINARY);
        // These pointers lead into the strings of arguments, so that vector must not change
        // between here and the spawn. The same holds for environment below.
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        argv.push_back(nullptr);
        // Inherited variables are appended after the given ones, so a lookup that takes the first
        // match finds the test's value.
        for (char** variable = environ; *variable; ++variable)
            environment.push_back(*variable);
        std::vector<char*> envp;
        for (std::string& variable : environment)
            envp.push_back(variable.data());
        envp.push_back(nullptr);

        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The child's standard output becomes the writing end of the pipe. The reading end belongs
        // to the parent, so the child closes its copy.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
            pid_ = -1;
        // The parent then closes its own writing end; otherwise a read would never see the end of
        // the output after the child exits.
        posix_spawn_file_actions_destroy(&actions);
        ::close(pipeEnds[1]);
        output_ = pipeEnds[0];
    }
    // Stops a child that is still running, so a test that leaves early at a failed ASSERT leaves
    // no server behind.
    ~ServerProcess() {
        if (pid_ > 0)
            stop();
        if (output_ >= 0)
            ::close(output_);
    }

    // The first line the server prints; "" when it ends or stays silent for 10 s.
    std::string firstLine() {
        std::string line;
        char c = 0;
        pollfd waiting{output_, POLLIN, 0};
        // The 10 s limit applies to each byte, not to the whole line. Output that ends before a
        // newline gives the part read so far.
        while (::poll(&waiting, 1, 10'000) == 1 && ::read(output_, &c, 1) == 1 && c != '\n')
            line += c;
        return line;
    }

    // Needs a running child: with a pid of -1, kill would signal every process it is allowed to.
    int stop() {
        ::kill(pid_, SIGTERM);
        return wait();
    }

    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        // The id is free for reuse once the child is reaped, so it is forgotten here and the
        // destructor sends no signal to it.
        pid_ = -1;
        // A child killed by a signal is reported as shells do it: SIGTERM is 15, so it gives 128 +
        // 15 = 143.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }

  private:
    pid_t pid_ = -1;
    int output_ = -1;
};

// The first line of a run that ends by itself, and its exit code.
std::string run(const std::vector<std::string>& arguments, int& exitCode) {
    ServerProcess process(arguments, "/dev/null", {});
    std::string line = process.firstLine();
    // After this the destructor has only the pipe left to close.
    exitCode = process.wait();
    return line;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

TEST(ExecutableTest, PrintsItsAddressServesAndStopsCleanly) {
    fs::path folder =
        fs::temp_directory_path() / ("kavosta-devserver-process-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::path state = folder / "state";
    fs::path errors = folder / "stderr.txt";

    ServerProcess server({"--port", "0", "--state", state.string()}, errors,
                         {std::string("KAVOSTA_DEVSERVER_API_KEY=") + kApiKey});
    // Waits for the line that names the port. Silence gives an empty string, which parses to a
    // discarded value and fails the assertion below.
    nlohmann::json address = nlohmann::json::parse(server.firstLine(), nullptr, false);
    ASSERT_TRUE(address.is_object());
    int port = address.value("port", 0);
    EXPECT_GT(port, 0);
    EXPECT_EQ(address["serverBaseUrl"], "https://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(address["serverCaFile"], fs::absolute(state / "ca.pem").string());
    EXPECT_FALSE(address.contains("apiKeyFile")) << "the key came from the environment";
    EXPECT_EQ(address["adminTokenFile"], fs::absolute(state / "admin-token").string());

    httplib::SSLClient client("127.0.0.1", port);
    // Verification uses the authority file the server itself named, so the request succeeds only
    // if the certificate chains to it.
    client.set_ca_cert_path(address["serverCaFile"].get<std::string>().c_str());
    client.enable_server_certificate_verification(true);
    httplib::Result registered =
        client.Post("/users/add/user", {{"APIKEY", kApiKey}}, "app_name=Runevale&",
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(registered);
    EXPECT_EQ(registered->status, 200);

    int exitCode = -1;
    // A second process on the same state folder reports the address of the running one. The whole
    // object is compared, so an extra key would fail as well.
    nlohmann::json config = nlohmann::json::parse(
        run({"--state", state.string(), "--print-config"}, exitCode), nullptr, false);
    EXPECT_EQ(exitCode, 0);
    EXPECT_EQ(config, (nlohmann::json{{"serverBaseUrl", address["serverBaseUrl"]},
                                      {"serverCaFile", address["serverCaFile"]},
                                      {"sheetServiceEndpoint", address["sheetServiceEndpoint"]}}));

    // Zero means the server handled SIGTERM and left by itself; being killed by the signal would
    // give 143.
    EXPECT_EQ(server.stop(), 0);
    EXPECT_FALSE(fs::exists(state / "server.json"));
    std::string logged = readFile(errors);
    // Finding the request first proves that the log was written, which gives the two searches for
    // the missing key their meaning.
    EXPECT_NE(logged.find("users/add/user"), std::string::npos);
    EXPECT_EQ(logged.find(kApiKey), std::string::npos);
    EXPECT_EQ(readFile(state / "requests.log").find(kApiKey), std::string::npos);
    run({"--state", state.string(), "--print-config"}, exitCode);
    EXPECT_EQ(exitCode, 1) << "no server runs any more";
    fs::remove_all(folder);
}

}  // namespace
