/*
 * Checks the dev server's certificate handling from the client's side and at start-up. The
 * authority lives as two PEM files in the state directory, so the tests stop the server, touch or
 * reread those files, and start it again. Requests go through one shared HTTP client.
 */
#include <fstream>
#include <iterator>
#include <string>

#include "DevServerTest.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpResponse.h"

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class TlsTest : public DevServerTest {};

TEST_F(TlsTest, VerificationPassesWithTheServersAuthorityAndFailsWithout) {
    EXPECT_TRUE(post("users/add/user", "app_name=Runevale&")->isSucceeded());

    engine::HttpClient::getInstance()->setCaFile("");
    engine::HttpResponse* untrusted = post("users/add/user", "app_name=Runevale&");
    EXPECT_FALSE(untrusted->isSucceeded());
    // Code 0 stands for no HTTP status at all: the connection failed before any response.
    EXPECT_EQ(untrusted->getResponseCode(), 0);
    EXPECT_FALSE(untrusted->getErrorText().empty());
    EXPECT_EQ(logEntries().size(), 1u) << "no request passes an unverified handshake";
}

TEST_F(TlsTest, AuthorityIsKeptAcrossRestartsSoTheGamesCaFileStaysValid) {
    std::string caFile = server->getCaFile();
    EXPECT_EQ(caFile, std::filesystem::absolute(stateDir / "ca.pem").string());
    std::string authority = readFile(caFile);
    ASSERT_NE(authority.find("BEGIN CERTIFICATE"), std::string::npos);
    // The mask keeps only the group bits, so mode 0640 would leave 0040 and fail.
    EXPECT_EQ(std::filesystem::status(stateDir / "ca-key.pem").permissions() &
                  std::filesystem::perms::group_all,
              std::filesystem::perms::none);

    stopServer();
    startServer();
    EXPECT_EQ(readFile(caFile), authority);
    EXPECT_TRUE(post("users/add/user", "app_name=Runevale&")->isSucceeded());
}

TEST_F(TlsTest, BrokenAuthorityFilesStopTheStart) {
    stopServer();
    std::filesystem::remove(stateDir / "ca-key.pem");
    EXPECT_THROW(startServer(), std::runtime_error);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // next start reads it.
    std::ofstream(stateDir / "ca-key.pem") << "not a key\n";
    EXPECT_THROW(startServer(), std::runtime_error);
}

}  // namespace
