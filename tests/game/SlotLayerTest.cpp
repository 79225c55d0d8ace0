/*
 * Plays the level-up page through the menu: buying, being refused for lack of gold or by the
 * store, and the tutorial's gift. A test stores gold and levels before startMenu, taps a row by
 * its price, and compares the stored values with the labels, sounds and tabs. While an alert is
 * open the tabs are locked, so a test taps OK before it expects them back. The gold shown and the
 * gold stored are read separately, because in the tutorial they differ.
 */
#include <string>

#include "MenuTest.h"
#include "NoFileWrites.h"
#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "kit/NodeViewRect.h"
#include "kit/ZelkAlertView.h"
#include "menu/PlayerStateBox.h"
#include "menu/SlotLayer.h"
#include "menu/SlotLevelUpBtn.h"
#include "menu/TabBtn.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

class SlotLayerTest : public MenuTest {
  protected:
    // Finds the row of one slot mark on the page that is open now, or null if there is none. Look
    // it up again after the menu is rebuilt.
    SlotLevelUpBtn* mark(slotMarks kind) {
        engine::Node* list = page<SlotLayer>()->getChildByTag(LevelUpLayer::kMenuTag);
        for (engine::Node* child : list->getChildren())
            if (auto* button = dynamic_cast<SlotLevelUpBtn*>(child);
                button->getSlotMarkNum() == kind)
                return button;
        return nullptr;
    }
    // Reads the label and not the store, so a test can tell when the two disagree.
    std::string goldShown() {
        return labelText(menu()->getChildByTag(MenuScene::kStateBoxTag),
                         PlayerStateBox::kGoldLabelTag);
    }
};

}  // namespace

TEST_F(SlotLayerTest, LevelsAndPricesFollowTheStoredLevels) {
    prepareData();
    markTutorialDone();
    GameModel::setPPValue("NormalAtackLevel", 4);
    startMenu();
    SlotLevelUpBtn* normal = mark(slotMarkNormalAtack);
    ASSERT_NE(normal, nullptr);
    // Stored levels count from 0 and shown ones from 1, so a stored 4 reads as 5 going to 6. The
    // price belongs to the level shown as current, 5.
    EXPECT_EQ(labelText(normal, SlotLevelUpBtn::kLevelTag), "5 -> 6");
    EXPECT_EQ(labelText(normal, SlotLevelUpBtn::kPriceTag),
              std::to_string(GameController::sharedInstance()->goldNormalAtack(5)) + " G");
    EXPECT_EQ(labelText(mark(slotMarkWeakAtack), SlotLevelUpBtn::kPriceTag), "30 G");
}

TEST_F(SlotLayerTest, ExactlyThePriceBuysTheLevelAndOneGoldLessDoesNot) {
    prepareData();
    markTutorialDone();
    // Nothing is stored for this mark, so its shown level is 1 and that is the level to ask the
    // price for.
    int64_t price = GameController::sharedInstance()->goldStrongAtack(1);
    GameModel::setPPValue("Gold", price - 1);
    startMenu();
    SlotLevelUpBtn* strong = mark(slotMarkStrongAtack);
    ASSERT_EQ(strong->getPrice(), price);
    ASSERT_TRUE(tapText(std::to_string(price) + " G"));
    // A refusal plays the cancel sound and leaves gold and level as they were.
    EXPECT_EQ(countEffect("System_Cancel.wav"), 1);
    EXPECT_EQ(GameModel::getPPValue("Gold"), price - 1);
    EXPECT_EQ(GameModel::getPPValue("StrongAtackLevel"), 0);
    EXPECT_FALSE(tabEnabled(tabBtnIndexArea)) << "while the alert is open";
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));

    // The gold changes in the store while the page stays open, so the second tap has to check the
    // stored amount afresh.
    GameModel::setPPValue("Gold", price);
    ASSERT_TRUE(tapText(std::to_string(price) + " G"));
    EXPECT_EQ(GameModel::getPPValue("Gold"), 0);
    EXPECT_EQ(GameModel::getPPValue("StrongAtackLevel"), 1);
    // The same row object shows the new level, so a purchase updates the row in place.
    EXPECT_EQ(labelText(strong, SlotLevelUpBtn::kLevelTag), "2 -> 3");
    EXPECT_EQ(countEffect("System_Alert.wav"), 1);
}

// The store takes no write: the level-up says it was not saved (no success first), the
// gold and the level stay, and the page opens again when the alert is closed.
TEST_F(SlotLayerTest, ALevelUpTheStoreRefusesSaysSoAndChangesNothing) {
    prepareData();
    markTutorialDone();
    const int64_t price = GameController::sharedInstance()->goldStrongAtack(1);
    GameModel::setPPValue("Gold", price);
    startMenu();
    {
        // Writes are refused only inside this block, which holds nothing but the tap. The checks
        // below run with the store working again.
        NoFileWrites readOnly;
        ASSERT_TRUE(tapText(std::to_string(price) + " G"));
    }
    // Gold and level change together or not at all: a payment without its level would cost the
    // player the price.
    EXPECT_EQ(GameModel::getPPValue("Gold"), price);
    EXPECT_EQ(GameModel::getPPValue("StrongAtackLevel"), 0);
    EXPECT_EQ(labelText(mark(slotMarkStrongAtack), SlotLevelUpBtn::kLevelTag), "1 -> 2");
    EXPECT_EQ(countEffect("System_Alert.wav"), 0) << "no success was announced";
    EXPECT_EQ(countEffect("System_Cancel.wav"), 1);
    EXPECT_FALSE(tabEnabled(tabBtnIndexArea)) << "while the alert is open";
    // Takes the first text label in the alert's box as its message; the empty check keeps later
    // labels from replacing it.
    std::string shown;
    for (engine::Node* child : page<SlotLayer>()->getChildren())
        if (auto* alert = dynamic_cast<ZelkAlertView*>(child))
            for (engine::Node* part : alert->getChildByTag(ZelkAlertView::kBoxTag)->getChildren())
                if (auto* label = dynamic_cast<engine::LabelBMFont*>(part); label && shown.empty())
                    shown = label->getString();
    EXPECT_EQ(shown, LocalizedString("ALERT_SAVE_FAILED", ""));
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
    EXPECT_EQ(goldShown(), std::to_string(price));
}

TEST_F(SlotLayerTest, TheTutorialGivesTheFirstLevelAndLeadsToTheParty) {
    prepareData();
    markFirstStageWon();
    GameModel::setPPValue("Gold", 7);
    startMenu();
    ASSERT_TRUE(tapText("OK"));
    // The gift is 30, exactly the price of the first weak attack level: 7 + 30 = 37.
    EXPECT_EQ(goldShown(), "37") << "the gift is shown";
    EXPECT_EQ(GameModel::getPPValue("Gold"), 7) << "but stored only with the level it buys";

    // Leaving here (the game killed, the menu built anew) neither keeps nor doubles it.
    engine::Director::instance().replaceScene(MenuScene::scene());
    runSeconds(0.1);
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(goldShown(), "37");
    // During the tutorial the other rows are shut, so the gift can go only to the weak attack.
    EXPECT_FALSE(mark(slotMarkNormalAtack)->isEnabled());
    EXPECT_FALSE(tabEnabled(tabBtnIndexParty));
    // The arrow points at the price from beside it and covers none of the row's texts.
    engine::Node* arrow = page<SlotLayer>()->getChildByTag(LevelUpLayer::kArrowTag);
    ASSERT_NE(arrow, nullptr);
    for (int tag : {SlotLevelUpBtn::kPriceTag, SlotLevelUpBtn::kLevelTag})
        EXPECT_FALSE(nodeViewRect(arrow).intersectsRect(
            nodeViewRect(mark(slotMarkWeakAtack)->getChildByTag(tag))))
            << labelText(mark(slotMarkWeakAtack), tag);
    ASSERT_TRUE(tapText("30 G"));
    EXPECT_EQ(GameModel::getPPValue("WeakAtackLevel"), 1);
    // Gift and price are settled in one purchase, 7 + 30 - 30, so the stored gold does not move
    // while the level rises to 1.
    EXPECT_EQ(GameModel::getPPValue("Gold"), 7) << "the gift paid the price";
    EXPECT_EQ(goldShown(), "7");
    ASSERT_TRUE(tapText("OK"));
    // The arrow stays after the purchase, now that the party tab is the only way on.
    EXPECT_NE(page<SlotLayer>()->getChildByTag(LevelUpLayer::kArrowTag), nullptr);
    for (int index = 0; index < TabBtn::kTabCount; ++index)
        EXPECT_EQ(tabEnabled(static_cast<tabBtnIndex>(index)), index == tabBtnIndexParty) << index;
    // The stored level ends this page's part of the tutorial, even before the player has moved to
    // the party.
    EXPECT_FALSE(SlotLayer::isTutorial());
}
