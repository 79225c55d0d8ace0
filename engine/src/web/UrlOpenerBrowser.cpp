// Addresses open in a new tab of the browser, with no way back to this page from there.
#include "engine/base/Log.h"
#include "engine/platform/UrlOpener.h"

extern "C" void kavostaOpenUrl(const char* url);

namespace engine {

UrlOpener::~UrlOpener() = default;

bool UrlOpener::open(const std::string& url) {
    if (argvFor(program_, url).empty()) {
        // The address may come from outside; it is not echoed into the log.
        log("UrlOpener: refused an address that is not an http, https or mailto URL");
        return false;
    }
    if (!launch_)
        return true;
    // With noopener the browser hands back no window even when it opened one, so a blocked
    // pop-up cannot be told from an opened tab.
    kavostaOpenUrl(url.c_str());
    return true;
}

void UrlOpener::waitForChildren() {}

void UrlOpener::reapFinished() {}

}  // namespace engine
