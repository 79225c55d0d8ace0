// What the page's own tests (tests/web/) ask the game while it plays in a browser window:
// which scene is on top, where a player would touch a menu item, in design points, whether
// the game waits for resources, what the engine's HTTP client makes of a server's answers, and
// the reels' outcome for the benchmark.
#include <emscripten.h>

#include <chrono>
#include <string>

#include "NodeDump.h"
#include "engine/core/Director.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "engine/platform/ResourceDelivery.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"
#include "slot/SlotDrum.h"
#include "slot/SlotManager.h"
#include "slot/SlotReel.h"

namespace {

std::string answer;
// One line per delivered response, in the order of delivery.
std::string responses;

}  // namespace

// The classes of the running scene's children, space-separated ("MainScene" in a battle).
extern "C" EMSCRIPTEN_KEEPALIVE const char* kavostaSceneContent() {
    answer.clear();
    if (engine::Scene* scene = engine::Director::instance().getRunningScene()) {
        for (engine::Node* child : scene->getChildren())
            answer += (answer.empty() ? "" : " ") + NodeDump::className(child);
    }
    return answer.c_str();
}

// "X Y", the centre of the shown menu item whose label reads `text`; empty when none.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kavostaFindText(const char* text) {
    answer.clear();
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    engine::MenuItem* item = scene ? engine::WidgetLookup::menuItemWithText(scene, text) : nullptr;
    if (item) {
        const engine::Point centre = engine::WidgetLookup::worldCentre(item);
        answer = std::to_string(centre.x) + " " + std::to_string(centre.y);
    }
    return answer.c_str();
}

// 1 while something (the battle's start) waits for resources still on their way.
extern "C" EMSCRIPTEN_KEEPALIVE int kavostaAwaitingResources() {
    return engine::ResourceDelivery::isAwaited() ? 1 : 0;
}

// For bench/web-bench.js, as the runner's "spin 222 222 222": puts `kinds` (nine digits 0-5,
// each reel's bottom row first) in the battle's reels. Answers "X Y" for each reel, where a
// touch stops it, in design points; empty when there are no reels.
extern "C" EMSCRIPTEN_KEEPALIVE const char* kavostaSetReelKinds(const char* kinds) {
    answer.clear();
    SlotDrum* drum = SlotManager::sharedInstance()->getSlotDrum();
    const std::string digits = kinds;
    if (!drum || digits.size() != 9)
        return answer.c_str();
    const engine::Rect view = drum->getViewRect();
    for (int i = 0; i < SlotDrum::kReelCount; ++i) {
        SlotReel* reel = drum->getReel(i);
        if (!reel)
            return answer.c_str();
        const auto kind = [&](int row) {
            return digits[static_cast<std::size_t>(i * 3 + row)] - '0';
        };
        reel->setKindsInView({kind(0), kind(1), kind(2)});
        const float x = view.origin.x + view.size.width * (static_cast<float>(i) + 0.5f) / 3;
        answer += (answer.empty() ? "" : " ") + std::to_string(x) + " " +
                  std::to_string(view.origin.y + view.size.height / 2);
    }
    return answer.c_str();
}

// Sends one request through the engine's HttpClient; its response is added to
// kavostaResponses once delivered. `headers` holds "Name: value" lines.
extern "C" EMSCRIPTEN_KEEPALIVE void kavostaSendRequest(const char* method, const char* url,
                                                        const char* headers, const char* body,
                                                        int timeoutMs) {
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setUrl(url);
    const std::string name = method;
    request->setMethod(name == "POST" ? engine::HttpMethod::Post : engine::HttpMethod::Get);
    std::vector<std::string> lines;
    std::string text = headers;
    for (std::size_t start = 0; start < text.size();) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        if (end > start)
            lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    request->setHeaders(lines);
    const std::string data = body;
    request->setRequestData(data.data(), data.size());
    request->setResponseCallback(
        [url = std::string(url)](engine::HttpClient*, engine::HttpResponse* response) {
            const std::vector<char>& bytes = response->getResponseData();
            responses += url + " " + std::to_string(response->getResponseCode()) + " " +
                         (response->isSucceeded() ? "ok" : "failed") + " " +
                         (response->wasSent() ? "sent" : "unsent") + " " +
                         std::to_string(bytes.size()) + " [" +
                         std::string(bytes.begin(), bytes.end()).substr(0, 40) + "] " +
                         response->getErrorText() + "\n";
        });
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTotalTimeout(std::chrono::milliseconds(timeoutMs));
    client->send(request);
}

extern "C" EMSCRIPTEN_KEEPALIVE const char* kavostaResponses() {
    return responses.c_str();
}
