/*
 * Loads sheets over real HTTP from a server inside the test process. The fixture answers /sheet
 * with body_, notes each query, and writes a configuration that points the loader at that server.
 * A test creates a NameSheetLoader, calls request and then waitForLoads, which runs the queued
 * main-thread work that delivers the result. The handler runs on a server thread, so body_ is
 * changed only while no load is under way.
 */
#include <httplib.h>

#include <fstream>

#include "FreshDataDirTest.h"
#include "NameSheetLoader.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/String.h"
#include "kit/GameConfig.h"
#include "kit/ZelkNetworking.h"
#include "support/HttpLoopbackServer.h"

namespace {

class SheetLoaderTest : public FreshDataDirTest {
  protected:
    void SetUp() override {
        FreshDataDirTest::SetUp();
        server_.Get("/sheet", [this](const httplib::Request& request, httplib::Response& response) {
            {
                // The server calls this from a thread of its own while the test owns the vector.
                std::lock_guard<std::mutex> lock(mutex_);
                queries_.push_back(request.get_param_value("book_id") + "|" +
                                   request.get_param_value("sheet_name"));
            }
            response.set_content(body_, "application/json");
        });
        // The route is registered before the server starts, and the configuration below needs the
        // address that only a started server can give.
        loopback_ = std::make_unique<HttpLoopbackServer>(server_);
        std::string config = (dataDir().parent_path() / "sheet-config.json").string();
        std::ofstream(config) << nlohmann::json{
            {"sheetServiceEndpoint", loopback_->url("/sheet")},
            {"sheetBookId",
             "book 1&x"}}.dump();
        setenv("KAVOSTA_CONFIG", config.c_str(), 1);
        GameConfig::instance().reload();
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so without this the mutex, the queries and the
        // body would go before the server that uses them.
        loopback_.reset();
        unsetenv("KAVOSTA_CONFIG");
        GameConfig::instance().reload();
        FreshDataDirTest::TearDown();
    }
    void waitForLoads() {
        // The deadline keeps a lost answer from hanging the run: after 20 seconds the test goes on
        // and fails at its own checks.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (ZelkNetworking::getRequestsInFlight() > 0 &&
               std::chrono::steady_clock::now() < deadline) {
            engine::MainThreadQueue::instance().drain();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // Runs whatever was queued between the last drain and the count reaching 0.
        engine::MainThreadQueue::instance().drain();
    }

    httplib::Server server_;
    std::unique_ptr<HttpLoopbackServer> loopback_;
    std::mutex mutex_;
    std::vector<std::string> queries_;
    std::string body_ = R"([{"name":"Slime"}])";
};

}  // namespace

TEST_F(SheetLoaderTest, ASubclassGetsTheSheetNamedInAnEncodedQuery) {
    std::string name = "Enemy & Boss";
    NameSheetLoader* loader = NameSheetLoader::create(name);
    loader->retain();
    // Changes the caller's string after create, to show that the loader does not refer to it.
    name = "changed";
    EXPECT_EQ(loader->getSheetName(), "Enemy & Boss") << "the name is a copy";
    loader->request();
    waitForLoads();
    ASSERT_EQ(loader->names, std::vector<std::string>{"Slime"});
    ASSERT_EQ(queries_.size(), 1u);
    // Unencoded, the ampersand would have ended the first value at "book 1".
    EXPECT_EQ(queries_[0], "book 1&x|Enemy & Boss") << "each value arrived whole";
    loader->release();
}

TEST_F(SheetLoaderTest, ABodyThatIsNotJsonNeverReachesLoadJson) {
    NameSheetLoader* loader = NameSheetLoader::create("Enemy");
    loader->retain();
    // The third body is valid JSON, but a bare string and neither an object nor an array. It is
    // turned away like the page, the empty body and the object that breaks off.
    for (const char* body : {"<html>sign in</html>", "", "\"just text\"", "{\"a\":"}) {
        body_ = body;
        loader->request();
        waitForLoads();
    }
    EXPECT_TRUE(loader->names.empty());
    loader->release();
}
