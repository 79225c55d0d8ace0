/*
 * Runs the engine's HTTP client against a loopback TLS server and checks which certificates it
 * accepts. The fixture writes the CA's certificate to a PEM file, and fetch() issues a server
 * certificate for the names a test wants, starts the server, points the client at the PEM file or
 * at none, and waits for one response. Tests then compare the collected response with the number
 * of requests that reached the handler. The client and the log sink are process-wide, so TearDown
 * resets them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

#include "CertificateAuthority.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "support/HttpLoopbackServer.h"
#include "support/HttpResponseCollector.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class HttpsClientTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and test name keep parallel runs and other tests out of this directory.
        directory_ = fs::temp_directory_path() /
                     ("kavosta-https-" + std::to_string(::getpid()) + "-" +
                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(directory_);
        caFile_ = (directory_ / "test-ca.pem").string();
        ASSERT_NO_THROW(authority_.writeCertificatePem(caFile_));
        setLogSink([](const std::string&) {});
    }
    void TearDown() override {
        // The client is a singleton, so a CA path or request log left here would carry over into
        // the next test.
        HttpClient* client = HttpClient::getInstance();
        client->shutdown();
        client->setCaFile("");
        client->clearRequestLog();
        MainThreadQueue::instance().drain();
        AutoreleasePool::instance().drain();
        setLogSink(nullptr);
        fs::remove_all(directory_);
    }

    // One GET to a TLS server presenting a certificate for `alternativeNames`.
    void fetch(const std::string& alternativeNames, bool trustTestCa,
               HttpResponseCollector& collector, int& requestsServed) {
        devserver::CertificateAuthority::Issued issued =
            authority_.issueServerCertificate(alternativeNames);
        EXPECT_TRUE(issued.certificate && issued.key);
        httplib::SSLServer server(issued.certificate.get(), issued.key.get());
        EXPECT_TRUE(server.is_valid());
        // Atomic because the handler may count on a server thread while the test thread reads.
        std::atomic<int> served{0};
        server.Get("/", [&](const httplib::Request&, httplib::Response& r) {
            ++served;
            r.set_content("secure", "text/plain");
        });
        HttpLoopbackServer loopback(server, "https");

        HttpClient::getInstance()->setCaFile(trustTestCa ? caFile_ : "");
        HttpRequest* request = HttpRequest::create();
        request->setUrl(loopback.url("/"));
        request->setResponseCallback(collector.callback());
        HttpClient::getInstance()->send(request);
        // EXPECT rather than ASSERT, so that requestsServed is still set when no response arrives;
        // callers check the collector's size before indexing it.
        EXPECT_TRUE(collector.waitFor(1));
        requestsServed = served;
    }

    // The development server's own authority, kept in memory: the tests need no files from
    // outside.
    devserver::CertificateAuthority authority_ = devserver::CertificateAuthority::createInMemory();
    fs::path directory_;
    std::string caFile_;
};

TEST_F(HttpsClientTest, ServerSignedByTheTrustedTestCaSucceeds) {
    int served = 0;
    HttpResponseCollector collector;
    fetch("IP:127.0.0.1,DNS:localhost", true, collector, served);
    ASSERT_EQ(collector.size(), 1u);
    EXPECT_TRUE(collector[0]->isSucceeded()) << collector[0]->getErrorText();
    EXPECT_EQ(
        std::string(collector[0]->getResponseData().begin(), collector[0]->getResponseData().end()),
        "secure");
    EXPECT_EQ(served, 1);
}

TEST_F(HttpsClientTest, UnverifiableServersAreRefused) {
    struct Case {
        const char* why;
        std::string alternativeNames;
        bool trustTestCa;
    };
    // Each case spoils one condition only: the first has a trusted issuer but the wrong name, the
    // second the right names but an issuer the client was not told about.
    const Case cases[] = {
        {"certificate for another host", "DNS:wrong.invalid", true},
        {"chain not trusted without the CA option", "IP:127.0.0.1,DNS:localhost", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Starts at -1 so that the 0 expected below proves fetch() stored a real count.
        int served = -1;
        HttpResponseCollector collector;
        fetch(c.alternativeNames, c.trustTestCa, collector, served);
        ASSERT_EQ(collector.size(), 1u);
        EXPECT_FALSE(collector[0]->isSucceeded());
        // Refusal happens in the TLS handshake, before any HTTP exchange: there is no status code,
        // and the handler has not run.
        EXPECT_EQ(collector[0]->getResponseCode(), 0);
        EXPECT_FALSE(collector[0]->getErrorText().empty());
        EXPECT_EQ(served, 0);
    }
}

}  // namespace
