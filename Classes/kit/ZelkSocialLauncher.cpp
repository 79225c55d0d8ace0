/*
 * Shares a text and a link through the platform's social class, along with a picture of the
 * running scene. Both public methods take the same path: the scene is drawn into a texture, the
 * texture is written to a file, and the file's path goes to the platform as the last argument.
 */
#include "kit/ZelkSocialLauncher.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "kit/PlatformClasses.h"

std::string ZelkSocialLauncher::saveScreenshot() {
    engine::Director& director = engine::Director::instance();
    engine::Size window = director.getWinSize();
    engine::RenderTexture* target = engine::RenderTexture::create(static_cast<int>(window.width),
                                                                  static_cast<int>(window.height));
    engine::Scene* scene = director.getRunningScene();
    bool saved = false;
    if (target && scene) {
        target->setPosition(window.width / 2, window.height / 2);
        target->renderNode(scene);
        saved = target->saveToFile(kScreenshotFile, engine::ImageFormat::JPEG);
    }
    if (!saved)
        engine::log("ZelkSocialLauncher: no screenshot for this share");
    // The path is returned even when nothing was saved, so a failed screenshot is logged but does
    // not stop the share.
    return engine::FileUtils::instance().getWritablePath() + kScreenshotFile;
}

void ZelkSocialLauncher::tweet(const std::string& text, const std::string& url, int kind,
                               engine::Ref* target, ZelkSocialCallback callback) {
    std::string screenshot = saveScreenshot();
    PlatformClasses::call(PlatformClasses::kSocialKit, "tweet",
                          "(Ljava/lang/String;Ljava/lang/String;ILjava/lang/String;)V",
                          {text, url, int32_t{kind}, screenshot});
    // Runs before tweet returns; postSNS passes no target, so nobody is told there.
    if (target && callback)
        (target->*callback)(true);
}

void ZelkSocialLauncher::postSNS(const std::string& text, const std::string& url, int kind) {
    tweet(text, url, kind);
}
