/*
 * Drives the game's alert boxes from the outside. A layer that logs its touches and callbacks
 * opens alerts through GameController::showAlert, the tests tap the buttons by caption, and the
 * order of the logged events shows what ran and when. Each test starts from a launched app whose
 * scene holds that layer, and simulated time is run so that a box reaches full size before it is
 * tapped. Further checks measure position, touch priority and text scaling, and the last one reads
 * rendered pixels to compute the contrast of the message.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameShellTest.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/ZelkAlertView.h"
#include "shell/GameController.h"
#include "support/TestApplication.h"

namespace {

// The layer that opens the alerts: it claims every touch that reaches it, at priority 0.
class OwnerLayer : public engine::Layer {
  public:
    static OwnerLayer* create() {
        auto* layer = new OwnerLayer();
        return engine::finishCreate(layer, layer->init());
    }
    bool init() override {
        if (!engine::Layer::init())
            return false;
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    // Logging each claimed touch lets a test tell whether an open alert let one through to this
    // layer.
    bool touchBegan(engine::Touch*) override {
        events.push_back("owner touched");
        return true;
    }
    // The entry records whether the alert was still a child when the callback ran, which pins down
    // the order of callback and removal.
    void okPressed() { events.push_back(alertStillOpen() ? "ok, alert open" : "ok, alert gone"); }
    void cancelPressed() { events.push_back("cancel"); }
    // Runs from inside the first alert's callback, while that alert is still attached. The new
    // alert has no OK callback, so only its CANCEL leaves an entry.
    void openNextAlert() {
        events.push_back("next");
        GameController::sharedInstance()->showAlert(
            nullptr, alertCallback(&OwnerLayer::cancelPressed), this, "Sure?", alertTypeOkCancel);
    }
    // Looks at direct children only; showAlert is given this layer as the parent, so alerts are
    // found there.
    bool alertStillOpen() const {
        return std::any_of(getChildren().begin(), getChildren().end(), [](engine::Node* child) {
            return dynamic_cast<ZelkAlertView*>(child) != nullptr;
        });
    }

    std::vector<std::string> events;
};

class AlertViewTest : public GameShellTest {
  protected:
    void SetUp() override {
        GameShellTest::SetUp();
        // The launch has to come first: app.scene is used right after it as the parent of the
        // owner.
        launch(app);
        owner_ = OwnerLayer::create();
        app.scene->addChild(owner_);
    }
    OwnerLayer& owner() { return *owner_; }
    // Opens an alert on the owner and returns it, or null when none was attached; callers assert
    // on that before using it.
    ZelkAlertView* openAlert(AlertCallback ok, AlertCallback cancel, alertType type) {
        GameController::sharedInstance()->showAlert(ok, cancel, owner_, "Spend 1 jewel?", type);
        // The last match in child order wins, so with several alerts open the one attached last is
        // returned.
        ZelkAlertView* alert = nullptr;
        for (engine::Node* child : owner().getChildren())
            if (auto* found = dynamic_cast<ZelkAlertView*>(child))
                alert = found;
        runSeconds(0.5);  // the box has grown to full size
        return alert;
    }
    // A failed ASSERT leaves only this helper, not the calling test, so the caller's own
    // expectations still run after a missing button.
    void tapButton(const std::string& caption) {
        // The search starts at the running scene, so the caption should be unique among the menu
        // items on screen.
        engine::MenuItem* button = engine::WidgetLookup::menuItemWithText(
            engine::Director::instance().getRunningScene(), caption);
        ASSERT_NE(button, nullptr) << caption;
        tap(engine::WidgetLookup::worldCentre(button));
        runSeconds(0.1);
    }
    // Counts the play calls logged for one file; other audio operations on the same file are left
    // out.
    int effectsPlayed(const std::string& file) {
        const auto& log = engine::AudioEngine::instance().getCallLog();
        return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const auto& call) {
            return call.operation == engine::AudioOperation::PlayEffect && call.file == file;
        }));
    }

    TestApplication app;
    OwnerLayer* owner_ = nullptr;
};

}  // namespace

TEST_F(AlertViewTest, SitsAboveEverythingAtTheWindowCentre) {
    ZelkAlertView* alert = openAlert(nullptr, nullptr, alertTypeOk);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->getZOrder(), 999);
    // Half of a window 320 points wide and 568 high.
    EXPECT_EQ(alert->getPosition(), engine::Point(160, 284));
    EXPECT_EQ(owner().getChildren().back(), alert);
    // One below the owner's value, which puts the alert ahead of its parent when touches are
    // handed out.
    EXPECT_EQ(alert->getTouchPriority(), owner().getTouchPriority() - 1);
    EXPECT_FLOAT_EQ(alert->getChildByTag(ZelkAlertView::kBoxTag)->getScaleX(), 1.0f);
}

TEST_F(AlertViewTest, CentredOnTheWindowWhereverTheParentIs) {
    // The owner is moved before the alert opens, so a box placed at a fixed position in its parent
    // would land off centre by exactly this offset.
    for (engine::Point offset : {engine::Point(0, -100), engine::Point(35, 240)}) {
        SCOPED_TRACE(offset.x);
        owner().setPosition(offset);
        ZelkAlertView* alert =
            openAlert(alertCallback(&OwnerLayer::okPressed), nullptr, alertTypeOk);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->convertToWorldSpace(engine::Point(0, 0)), engine::Point(160, 284));
        tapButton("OK");
        EXPECT_FALSE(owner().alertStillOpen());
    }
    // One entry per round, and each callback saw its alert still attached.
    EXPECT_EQ(owner().events, (std::vector<std::string>{"ok, alert open", "ok, alert open"}));
}

TEST_F(AlertViewTest, OkCallsBackOnceBeforeTheAlertGoes) {
    openAlert(alertCallback(&OwnerLayer::okPressed), alertCallback(&OwnerLayer::cancelPressed),
              alertTypeOkCancel);
    tapButton("OK");
    EXPECT_EQ(owner().events, std::vector<std::string>{"ok, alert open"});
    EXPECT_FALSE(owner().alertStillOpen());
    EXPECT_EQ(effectsPlayed("System_BtnPush.wav"), 1);
}

TEST_F(AlertViewTest, CancelAndEmptyCallbacks) {
    openAlert(alertCallback(&OwnerLayer::okPressed), alertCallback(&OwnerLayer::cancelPressed),
              alertTypeOkCancel);
    tapButton("CANCEL");
    EXPECT_EQ(owner().events, std::vector<std::string>{"cancel"});

    openAlert(nullptr, nullptr, alertTypeOk);
    tapButton("OK");
    // Unchanged from the check above: an alert with null callbacks closes without reporting
    // anything.
    EXPECT_EQ(owner().events, std::vector<std::string>{"cancel"});
    EXPECT_FALSE(owner().alertStillOpen());
}

TEST_F(AlertViewTest, SwallowsTouchesMeantForTheLayerBehind) {
    // Shows first that the owner does receive a touch here. Without this, the unchanged log
    // further down would prove nothing.
    tap(engine::Point(10, 10));
    EXPECT_EQ(owner().events, std::vector<std::string>{"owner touched"});
    openAlert(alertCallback(&OwnerLayer::okPressed), nullptr, alertTypeOk);
    tap(engine::Point(10, 10));
    tap(engine::Point(160, 500));
    EXPECT_EQ(owner().events, std::vector<std::string>{"owner touched"});
    EXPECT_TRUE(owner().alertStillOpen());
}

TEST_F(AlertViewTest, ACallbackMayOpenTheNextAlert) {
    openAlert(alertCallback(&OwnerLayer::openNextAlert), nullptr, alertTypeOk);
    tapButton("OK");
    // The first alert has gone by now, so the one still open is the one its callback created;
    // closing the first must not take the second along.
    EXPECT_TRUE(owner().alertStillOpen());
    // openAlert() waits for the growth of the box, but this alert came from a callback, so the
    // wait is repeated here.
    runSeconds(0.5);
    tapButton("CANCEL");
    EXPECT_EQ(owner().events, (std::vector<std::string>{"next", "cancel"}));
    EXPECT_FALSE(owner().alertStillOpen());
}

TEST_F(AlertViewTest, ALongTextShrinksToEndAboveTheButtonsAndAShortOneKeepsItsSize) {
    const std::string longText =
        "Your party has fallen...\nUse 1 jewel to keep fighting?\nYou "
        "have 4 jewels. And this line makes it longer still.";
    for (const std::string& text : {std::string("Sure?"), longText}) {
        // Calls showAlert directly because openAlert() has a fixed text. No time needs to pass:
        // positions are compared inside the box, where the scale of the growing box plays no part.
        GameController::sharedInstance()->showAlert(nullptr, nullptr, owner_, text,
                                                    alertTypeOkCancel);
        auto* alert = dynamic_cast<ZelkAlertView*>(owner().getChildren().back());
        ASSERT_NE(alert, nullptr);
        engine::Node* box = alert->getChildByTag(ZelkAlertView::kBoxTag);
        engine::Node* message = nullptr;
        for (engine::Node* child : box->getChildren())
            if (dynamic_cast<engine::LabelBMFont*>(child))
                message = child;
        ASSERT_NE(message, nullptr);
        // Finds the highest upper edge among the buttons, taking each button's position as its
        // centre.
        float buttonsTop = 0;
        for (engine::Node* button : box->getChildByTag(ZelkAlertView::kMenuTag)->getChildren())
            buttonsTop =
                std::max(buttonsTop, button->getPositionY() + button->getContentSize().height / 2);
        // The message's position is taken as its upper edge, so the scaled height is subtracted:
        // at y 200, height 100 and scale 0.9 the text ends at 110.
        const float bottom =
            message->getPositionY() - message->getContentSize().height * message->getScaleY();
        EXPECT_GT(bottom, buttonsTop) << text;
        if (text == "Sure?")
            EXPECT_FLOAT_EQ(message->getScaleX(), 0.9f);
        else
            EXPECT_LT(message->getScaleX(), 0.9f);
        // Clears the way for the next round, which takes the last child as its alert.
        owner().removeChild(alert, true);
    }
}

namespace {

// Relative luminance of an sRGB colour.
double luminance(engine::Color4B c) {
    // Undoes the gamma curve for one channel. Dark values use the straight part: 10 gives about
    // 0.039, below the limit, and so about 0.003; 255 gives 1.
    auto channel = [](uint8_t v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black yields 0 and white yields 1.
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Takes its own copy because nth_element reorders it. The list must not be empty; for an even
// count the upper of the two middle values is returned, so {1, 2, 3, 4} gives 3.
double median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

}  // namespace

// On the rendered pixels: the ink of the message (what changes when it is hidden) against
// the box behind it, in the median, as a player at phone size sees the bulk of the strokes.
TEST_F(AlertViewTest, TheMessageReadsAtAContrastOfAtLeastFourAndAHalfToOne) {
    ZelkAlertView* alert = openAlert(nullptr, nullptr, alertTypeOkCancel);
    ASSERT_NE(alert, nullptr);
    engine::Node* box = alert->getChildByTag(ZelkAlertView::kBoxTag);
    engine::LabelBMFont* message = nullptr;
    for (engine::Node* child : box->getChildren())
        if (auto* label = dynamic_cast<engine::LabelBMFont*>(child))
            message = label;
    ASSERT_NE(message, nullptr);
    // The loop keeps the last label it meets, so the text confirms that it is the message and not
    // another label.
    ASSERT_EQ(message->getString(), "Spend 1 jewel?");
    const engine::Point low = message->convertToWorldSpace(engine::Point(0, 0));
    const engine::Point high = message->convertToWorldSpace(
        engine::Point(message->getContentSize().width, message->getContentSize().height));
    auto grab = [&] {
        std::vector<engine::Color4B> pixels;
        // World y runs upwards in points while pixel rows run downwards at two per point: an upper
        // edge at y 300 starts at row (568 - 300) * 2 = 536.
        for (int y = static_cast<int>((568 - high.y) * 2); y < (568 - low.y) * 2; ++y)
            for (int x = static_cast<int>(low.x * 2); x < high.x * 2; ++x)
                pixels.push_back(backend().pixelAt(x, y));
        return pixels;
    };
    runSeconds(1.0 / 60);
    const std::vector<engine::Color4B> withText = grab();
    // Only the message is hidden between the two grabs, so a pixel that differs belongs to its
    // ink.
    message->setVisible(false);
    runSeconds(1.0 / 60);
    const std::vector<engine::Color4B> without = grab();
    ASSERT_EQ(withText.size(), without.size());
    std::vector<double> ink, ground;
    for (size_t i = 0; i < withText.size(); ++i) {
        // Every pixel of the second grab counts as ground, including those that lay under the
        // strokes.
        ground.push_back(luminance(without[i]));
        if (withText[i] != without[i])
            ink.push_back(luminance(withText[i]));
    }
    // Guards the medians below: if hiding the text changed nothing, ink would be empty and have no
    // middle value.
    ASSERT_GT(ink.size(), 200u);
    const double text = median(ink), back = median(ground);
    // Putting the lighter value on top makes the ratio work for light text on dark as well as the
    // reverse. Luminances of 0.175 and 0 give 0.225 / 0.05 = 4.5, just enough.
    const double ratio = (std::max(text, back) + 0.05) / (std::min(text, back) + 0.05);
    EXPECT_GE(ratio, 4.5) << "text " << text << ", box " << back;
}
