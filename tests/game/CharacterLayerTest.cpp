/*
 * Opens the party page from the menu, taps its rows and alerts, and compares three views of the
 * result: the labels on the rows, the values in the store, and whether the tabs can be used. Most
 * state is stored before the menu starts, and the page is then opened with openParty. Labels and
 * store are checked apart on purpose, because the tutorial shows jewels that are not yet stored
 * and later stores jewels that are not yet shown.
 */
#include <string>

#include "MenuTest.h"
#include "data/GameModel.h"
#include "engine/core/Director.h"
#include "engine/platform/Device.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "menu/CharacterLayer.h"
#include "menu/PartyBtn.h"
#include "menu/PlayerStateBox.h"
#include "menu/TabBtn.h"
#include "shell/GameController.h"
#include "shell/LocalizedString.h"

namespace {

class CharacterLayerTest : public MenuTest {
  protected:
    // Runs a tenth of a second of virtual time so that the page is in place before a test looks up
    // its rows.
    void openParty() {
        menu()->swithLayer(layerStateCharacter, 0);
        runSeconds(0.1);
    }
    // Finds a row by its ability type rather than its position. The cast is used directly, so the
    // list's children up to the match must be PartyBtn; null means that no row has the type.
    PartyBtn* companion(int type) {
        engine::Node* list = page<CharacterLayer>()->getChildByTag(LevelUpLayer::kMenuTag);
        for (engine::Node* child : list->getChildren())
            if (auto* button = dynamic_cast<PartyBtn*>(child); button->getAbilityType() == type)
                return button;
        return nullptr;
    }
    // Reads the figure on the screen, which can differ from the stored jewels during the tutorial.
    // Empty when no label carries the tag.
    std::string jewelsShown() {
        // The level label shares the jewel label's tag; the jewels are the later child.
        std::string text;
        for (engine::Node* child : menu()->getChildByTag(MenuScene::kStateBoxTag)->getChildren())
            if (auto* label = dynamic_cast<engine::LabelBMFont*>(child);
                label && child->getTag() == PlayerStateBox::kJewelLabelTag)
                text = label->getString();
        return text;
    }
};

// The node's rectangle in window points.
engine::Rect worldRect(engine::Node* node) {
    // The box is in the parent's coordinates, so the parent converts it, not the node. Converting
    // both corners carries the scale of the ancestors into the size; this holds as long as none of
    // them is rotated.
    engine::Rect box = node->boundingBox();
    engine::Node* parent = node->getParent();
    engine::Point low = parent->convertToWorldSpace(box.origin);
    engine::Point high = parent->convertToWorldSpace(engine::Point(box.getMaxX(), box.getMaxY()));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

}  // namespace

// Each text stays in its part of the row: the name on the lighter panel drawn into
// Box_PartyBtn.png (7 to 59 points from the row's left edge), the captions left of the
// values and of the jewel icon, the values inside the row.
TEST_F(CharacterLayerTest, EveryRowKeepsItsTextsInsideTheirPanels) {
    prepareData();
    markTutorialDone();
    startMenu();
    // Text widths change with the language, so a row that fits in one may overflow in the other.
    for (const char* language : {"en", "ja"}) {
        engine::Device::setLanguage(language);
        // Must come between the change of language and the opening of the page, so that the rows
        // look their texts up anew.
        LocalizedStringResetForTesting();
        openParty();
        for (int type = 0; type < 4; ++type) {
            PartyBtn* row = companion(type);
            ASSERT_NE(row, nullptr);
            engine::Rect rowRect = worldRect(row);
            auto rectOf = [row](int tag) { return worldRect(row->getChildByTag(tag)); };
            std::string where = std::string(language) + " row " + std::to_string(type) + " ";
            engine::Rect name = rectOf(PartyBtn::kNameTag);
            EXPECT_GE(name.getMinX(), rowRect.getMinX() + 7)
                << where << labelText(row, PartyBtn::kNameTag);
            EXPECT_LE(name.getMaxX(), rowRect.getMinX() + 59)
                << where << labelText(row, PartyBtn::kNameTag);
            engine::Rect icon = rectOf(PartyBtn::kJewelIconTag);
            // Captions need a gap of 4 points: with the icon starting at 150, a caption may end at
            // 146 at most.
            for (int caption :
                 {PartyBtn::kLevelCaptionTag, PartyBtn::kAbilityTag, PartyBtn::kJewelCaptionTag})
                EXPECT_LE(rectOf(caption).getMaxX() + 4, icon.getMinX())
                    << where << labelText(row, caption);
            EXPECT_LT(icon.getMaxX(), rectOf(PartyBtn::kPriceTag).getMinX()) << where;
            for (int value : {PartyBtn::kLevelTag, PartyBtn::kPercentTag, PartyBtn::kPriceTag})
                EXPECT_LE(rectOf(value).getMaxX(), rowRect.getMaxX() - 4) << where;
        }
    }
}

TEST_F(CharacterLayerTest, ALevelUpCostsItsPriceAndRaisesTheShownBonus) {
    prepareData();
    markTutorialDone();
    // Exactly the price of the first level, so the purse ends at 0.
    GameModel::setPPValue("Jewel", 1);
    startMenu();
    openParty();
    PartyBtn* milo = companion(0);
    ASSERT_NE(milo, nullptr);
    // The stored level counts from 0 and the label from 1: stored 0 reads "1 -> 2", stored 1 reads
    // "2 -> 3".
    EXPECT_EQ(labelText(milo, PartyBtn::kLevelTag), "1 -> 2");
    // The bonus grows by 2 for each level, from 100 at shown level 1. The percent sign is the
    // full-width one.
    EXPECT_EQ(labelText(milo, PartyBtn::kPercentTag), "100\uff05 -> 102\uff05");
    EXPECT_EQ(labelText(milo, PartyBtn::kPriceTag), "1");

    ASSERT_TRUE(tapText("Milo"));
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 0);
    EXPECT_EQ(GameModel::getPartyLevel(0), 1);
    EXPECT_EQ(labelText(milo, PartyBtn::kLevelTag), "2 -> 3");
    EXPECT_EQ(labelText(milo, PartyBtn::kPercentTag), "102\uff05 -> 104\uff05");
    // The price belongs to the stored level plus one: with level 1 now stored, that is
    // abilityPrice(2).
    EXPECT_EQ(milo->getPrice(), GameController::sharedInstance()->abilityPrice(2));
    EXPECT_FALSE(tabEnabled(tabBtnIndexArea)) << "until the alert is closed";
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
}

TEST_F(CharacterLayerTest, WithFewerJewelsThanThePriceNothingChanges) {
    prepareData();
    markTutorialDone();
    // Stored 8 is shown as 9, so the next level is 10 and costs 2, one jewel more than the purse
    // holds.
    GameModel::setPartyLevel(1, 8);
    GameModel::setPPValue("Jewel", 1);
    startMenu();
    openParty();
    PartyBtn* pip = companion(1);
    ASSERT_EQ(pip->getPrice(), 2) << "the price of level 10";
    ASSERT_TRUE(tapText("Pip"));
    EXPECT_EQ(countEffect("System_Cancel.wav"), 1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 1);
    EXPECT_EQ(GameModel::getPartyLevel(1), 8);
    // The row keeps its own level, so it is checked as well as the stored one.
    EXPECT_EQ(pip->getLevel(), 8);
    EXPECT_EQ(labelText(pip, PartyBtn::kLevelTag), "9 -> 10");
    // The refusal opens an alert too, and the tabs come back once it is closed.
    ASSERT_TRUE(tapText("OK"));
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
}

// A stored level at or beyond the int range (an edited file) shows the top level at its
// price and does not rise: no level-up for free, no figure that wrapped.
TEST_F(CharacterLayerTest, APartyLevelAtTheEndOfTheRangeNeitherWrapsNorRisesForFree) {
    prepareData();
    markTutorialDone();
    // The largest int. The label adds 1 and 2 to the row's level, so the row has to stop at
    // 2147483645 for the second figure to fit.
    GameModel::setPartyLevel(0, 2147483647);
    GameModel::setPPValue("Jewel", 1'000'000'000);
    startMenu();
    openParty();
    PartyBtn* milo = companion(0);
    ASSERT_NE(milo, nullptr);
    EXPECT_EQ(milo->getLevel(), PartyBtn::kTopLevel);
    EXPECT_GT(milo->getPrice(), 0);
    EXPECT_EQ(labelText(milo, PartyBtn::kLevelTag), "2147483646 -> 2147483647");
    ASSERT_TRUE(tapText("Milo"));
    EXPECT_EQ(countEffect("System_Cancel.wav"), 1);
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 1'000'000'000);
    EXPECT_EQ(GameModel::getPartyLevel(0), 2147483647);
    // No alert is closed first here, unlike the refusal for too few jewels: the tabs stay usable.
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
}

TEST_F(CharacterLayerTest, TheTutorialGivesOneFreeLevelAndItsRewardsOnce) {
    prepareData();
    // The tutorial is not marked done here, so opening the page starts it and locks the tabs.
    markFirstStageWon();
    GameModel::setPPValue("WeakAtackLevel", 1);
    GameModel::setPPValue("Jewel", 2);
    GameModel::setPPValue("Gold", 40);
    startMenu();
    openParty();
    EXPECT_FALSE(tabEnabled(tabBtnIndexParty));
    ASSERT_TRUE(tapText("OK"));
    EXPECT_EQ(jewelsShown(), "3") << "the tutorial's jewel is shown";
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 2) << "but stored only with the level it buys";

    // Leaving here (the game killed, the menu built anew) neither keeps nor doubles it.
    engine::Director::instance().replaceScene(MenuScene::scene());
    // Lets the new menu take over before the page is opened on it; pointers into the old one must
    // not be used after this.
    runSeconds(0.1);
    openParty();
    ASSERT_TRUE(tapText("OK"));
    // Still 2 + 1 and not 4, as the first visit stored nothing.
    EXPECT_EQ(jewelsShown(), "3");
    engine::Node* arrow = page<CharacterLayer>()->getChildByTag(LevelUpLayer::kArrowTag);
    ASSERT_NE(arrow, nullptr);
    // Beside Milo's price, pointing at it, clear of the price and its jewel.
    for (int tag : {PartyBtn::kPriceTag, PartyBtn::kJewelIconTag, PartyBtn::kLevelTag})
        EXPECT_FALSE(worldRect(arrow).intersectsRect(worldRect(companion(0)->getChildByTag(tag))))
            << labelText(companion(0), tag);
    // Another companion's row is off during this step, which steers the free level to Milo.
    EXPECT_FALSE(companion(1)->isEnabled());
    EXPECT_FALSE(tabEnabled(tabBtnIndexParty));

    ASSERT_TRUE(tapText("Milo"));
    EXPECT_EQ(GameModel::getPartyLevel(0), 1);
    // The shown 3 less the price of 1 leaves 2, and the end of the tutorial adds 3, so 5 are
    // stored while the screen still shows 2.
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 2 + 3) << "stored with the level-up";
    EXPECT_EQ(GameModel::getPPValue("Gold"), 40 + 5000);
    EXPECT_EQ(jewelsShown(), "2") << "the end's purse shows with the alert that gives it";
    EXPECT_EQ(page<CharacterLayer>()->getChildByTag(LevelUpLayer::kArrowTag), nullptr);
    EXPECT_TRUE(companion(1)->isEnabled());

    ASSERT_TRUE(tapText("OK"));
    // Closing the level-up alert brings the screen level with the store.
    EXPECT_EQ(jewelsShown(), "5");
    ASSERT_TRUE(tapText("OK")) << "the tutorial's last alert";
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));

    openParty();
    EXPECT_FALSE(CharacterLayer::isTutorial());
    EXPECT_EQ(GameModel::getPPValue("Jewel"), 5) << "reopening the page pays nothing";
    EXPECT_TRUE(tabEnabled(tabBtnIndexArea));
}
