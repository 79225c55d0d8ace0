#include "shell/DesktopNotice.h"

#include <cstdlib>
#include <optional>

#include "engine/action/RemoveSelf.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/ScoreBoardFile.h"
#include "kit/Alerts.h"
#include "kit/GameConfig.h"
#include "kit/ZelkAlertView.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

std::string bestText(const char* labelKey, const std::string& board) {
    const std::optional<int64_t> best = engine::ScoreBoardFile::best(board);
    return std::string(LocalizedString(labelKey, "")) +
           (best ? std::to_string(*best) : std::string(LocalizedString("SCORE_BOARD_NONE", "")));
}

}  // namespace

DesktopNotice* DesktopNotice::show(const std::string& text, bool question) {
    auto* top = dynamic_cast<engine::Layer*>(GameController::sharedInstance()->getRunningScene());
    if (!top)
        return nullptr;
    auto* notice = new DesktopNotice();
    if (!engine::finishCreate(notice, notice->init()))
        return nullptr;
    notice->setTouchPriority(kTouchPriority);
    top->addChild(notice, kZOrder);
    engine::AudioEngine::instance().playEffect("System_Alert.wav");
    Alerts::show(alertCallback(&DesktopNotice::pressOk),
                 question ? alertCallback(&DesktopNotice::pressCancel) : nullptr, notice, text,
                 question ? alertTypeOkCancel : alertTypeOk);
    return notice;
}

void DesktopNotice::askToQuit(std::function<void()> quit) {
    if (DesktopNotice* notice = show(LocalizedString("ALERT_QUIT_GAME", ""), true))
        notice->onOk_ = std::move(quit);
}

void DesktopNotice::showScoreBoard() {
    show(scoreBoardText(), false);
}

// The folder and the file on lines of their own, the home folder as "~", so the path
// breaks where a reader expects it to.
void DesktopNotice::showSavedPicture(const std::string& path) {
    std::string folder = path.substr(0, path.rfind('/') + 1);
    const std::string file = path.substr(folder.size());
    const char* home = std::getenv("HOME");
    if (home && *home && folder.rfind(std::string(home) + "/", 0) == 0)
        folder = std::string(1, '~').append(folder, std::string(home).size());
    show(std::string(LocalizedString("SHARE_SAVED_TO", "")) + "\n" + folder + "\n" + file, false);
}

std::string DesktopNotice::scoreBoardText() {
    GameConfig& config = GameConfig::instance();
    return std::string(LocalizedString("SCORE_BOARD_TITLE", "")) + "\n\n" +
           bestText("SCORE_BOARD_LEVEL", config.getString("leaderboardLevelId")) + "\n" +
           bestText("SCORE_BOARD_ENDLESS", config.getString("leaderboardEndlessId"));
}

// The alert calls back from an action of its own, so the notice (and the alert in it) goes
// in a later step, not while that action runs.
void DesktopNotice::pressOk() {
    std::function<void()> onOk = std::move(onOk_);
    runAction(engine::RemoveSelf::create(true));
    if (onOk)
        onOk();
}

void DesktopNotice::pressCancel() {
    runAction(engine::RemoveSelf::create(true));
}
