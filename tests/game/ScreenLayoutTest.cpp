/*
 * Checks where things end up on finished screens. A test prepares the data, opens a battle or menu
 * page, lets some time run so that the page is built, then picks nodes by type or tag and compares
 * their rectangles. nodesWhere() and nodesOf() search the node tree, nodeViewRect() gives
 * rectangles that can be compared across parents, and inside(), apart() and inset() do the
 * comparing. Whatever a screen reads while it is built, such as levels or cleared areas, has to be
 * set before it is opened.
 */
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BattleTest.h"
#include "battle/Character.h"
#include "battle/Enemy.h"
#include "battle/MainScene.h"
#include "battle/Player.h"
#include "battle/StatusMeter.h"
#include "data/GameModel.h"
#include "engine/base/Dictionary.h"
#include "engine/base/String.h"
#include "engine/platform/Device.h"
#include "engine/render/LabelBMFont.h"
#include "engine/scene/Scene.h"
#include "engine/ui/WidgetLookup.h"
#include "kit/NodeViewRect.h"
#include "menu/AreaLayer.h"
#include "menu/MenuItemImageEx.h"
#include "menu/PresentGetBtn.h"
#include "menu/PurchaseBtn.h"
#include "menu/StageBtn.h"
#include "menu/StageLayer.h"
#include "shell/LocalizedString.h"
#include "slot/SlotMark.h"
#include "slot/SlotMarkBar.h"

// Texts and the frames, bars and marks around them, checked on the rectangles the runner's
// dump reports as "world".
namespace {

using engine::Rect;

// Walks depth first, a parent before its children, and tests the root as well. The predicate must
// not add or remove children, because the walk is iterating over them.
std::vector<engine::Node*> nodesWhere(engine::Node* root,
                                      const std::function<bool(engine::Node*)>& wanted) {
    std::vector<engine::Node*> found;
    // A std::function and not auto, since the lambda has to call itself by name.
    std::function<void(engine::Node*)> walk = [&](engine::Node* node) {
        if (wanted(node))
            found.push_back(node);
        for (engine::Node* child : node->getChildren())
            walk(child);
    };
    walk(root);
    return found;
}

// The cast accepts subclasses too, so asking for a base type also returns the nodes derived from
// it. This matters wherever the results are counted.
template <typename T>
std::vector<T*> nodesOf(engine::Node* root) {
    std::vector<T*> found;
    for (engine::Node* node :
         nodesWhere(root, [](engine::Node* n) { return dynamic_cast<T*>(n) != nullptr; }))
        found.push_back(dynamic_cast<T*>(node));
    return found;
}

// Prints corners instead of origin and size, so a failure message shows at once which edge is out
// of place.
std::string describe(const Rect& r) {
    std::ostringstream text;
    text << "(" << r.getMinX() << ", " << r.getMinY() << ") - (" << r.getMaxX() << ", "
         << r.getMaxY() << ")";
    return text.str();
}

::testing::AssertionResult inside(const Rect& inner, const Rect& outer) {
    // The slack of 0.01 absorbs float rounding: an inner right edge at 100.005 still fits an outer
    // one at 100, while 100.02 does not.
    if (inner.getMinX() >= outer.getMinX() - 0.01f && inner.getMaxX() <= outer.getMaxX() + 0.01f &&
        inner.getMinY() >= outer.getMinY() - 0.01f && inner.getMaxY() <= outer.getMaxY() + 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(inner) << " is not inside " << describe(outer);
}

::testing::AssertionResult apart(const Rect& a, const Rect& b) {
    // One separating side is enough. Edges that touch count as apart, and so does an overlap of up
    // to 0.01.
    if (a.getMaxX() <= b.getMinX() + 0.01f || b.getMaxX() <= a.getMinX() + 0.01f ||
        a.getMaxY() <= b.getMinY() + 0.01f || b.getMaxY() <= a.getMinY() + 0.01f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << describe(a) << " overlaps " << describe(b);
}

// Each side moves in by the given amount, so width and height lose twice that: 100 by 40 with 8
// becomes 84 by 24.
Rect inset(const Rect& r, float by) {
    return Rect(r.getMinX() + by, r.getMinY() + by, r.size.width - 2 * by, r.size.height - 2 * by);
}

class ScreenLayout : public BattleTest {};

}  // namespace

TEST_F(ScreenLayout, TheFeverCounterLeavesTheHitPointBarsInViewAndTheStageBarOverTheFrame) {
    prepareData();
    markTutorialDone();
    MainScene* scene = startBattle(0, 1);
    // Called directly, this brings up the counter without having to play for it.
    scene->sevenFever(nullptr, engine::String::create("5"));
    runSeconds(0.5);
    engine::Node* counter = scene->getChildByTag(MainScene::kFeverCounterTag);
    ASSERT_NE(counter, nullptr);
    const std::vector<Enemy*> enemies = nodesOf<Enemy>(scene);
    // With no enemy the loop below would pass without comparing anything.
    ASSERT_FALSE(enemies.empty());
    for (Enemy* enemy : enemies)
        EXPECT_TRUE(apart(nodeViewRect(counter), nodeViewRect(enemy->getMeter())));
    // The node with the higher z order is drawn later, so the stage bar covers the box's frame
    // where they meet.
    EXPECT_GT(scene->getChildByTag(MainScene::kStageBarTag)->getZOrder(),
              scene->getChildByTag(MainScene::kFeverBoxTag)->getZOrder());
}

TEST_F(ScreenLayout, MarkBarTextsStayInTheirTilesAndTheFiguresLevelsAboveTheBar) {
    prepareData();
    markTutorialDone();
    // Stored as 300, a level is shown as "Lv.301" below. Three digits also make the text wide
    // enough to put the tile's width to the test.
    for (PlayerKey key : PlayerKeys::kSymbolLevels)
        GameModel::setPPValue(key, 300);
    MainScene* scene = startBattle(0, 1);
    auto* bar = dynamic_cast<SlotMarkBar*>(scene->getChildByTag(MainScene::kSlotMarkBarTag));
    ASSERT_NE(bar, nullptr);
    engine::Dictionary* stock = engine::Dictionary::create();
    // The keys are the kinds as text, "0" to "5". All six get a stock, but the bar is expected to
    // show five stock numbers and five levels.
    for (int kind = 0; kind < 6; ++kind)
        stock->setObject(engine::String::create("2888"), std::to_string(kind));
    bar->feverCntStock(stock);
    runSeconds(1);

    // Tiles are the mark frames, in order; each holds its level and its stock number.
    std::vector<Rect> tiles;
    // Marks are left out by type and small sprites by width, so that six frames remain.
    for (engine::Node* child : bar->getChildren()) {
        if (dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<SlotMark*>(child) &&
            child->getContentSize().width > 30)
            tiles.push_back(nodeViewRect(child));
    }
    ASSERT_EQ(tiles.size(), 6u);
    // Matching by the label's centre still finds the right tile when the text sticks out of it,
    // and inside() then reports the overhang. A centre outside all tiles gives an empty Rect, in
    // which no visible label fits.
    auto tileOf = [&tiles](const Rect& r) {
        for (const Rect& tile : tiles) {
            if (tile.containsPoint(engine::Point(r.getMidX(), r.getMidY())))
                return tile;
        }
        return Rect();
    };
    // Levels sit in the tile's width and the bar's height; stocks inside the tile.
    const Rect barRect = nodeViewRect(bar);
    int levels = 0, stocks = 0;
    for (engine::LabelBMFont* label : nodesOf<engine::LabelBMFont>(bar)) {
        SCOPED_TRACE(label->getString());
        const Rect rect = nodeViewRect(label);
        const Rect tile = tileOf(rect);
        // rfind() with position 0 can match at the start alone, so this asks whether the text
        // begins with "Lv.".
        if (label->getString().rfind("Lv.", 0) == 0) {
            EXPECT_EQ(label->getString(), "Lv.301");
            EXPECT_TRUE(inside(rect, Rect(tile.getMinX(), barRect.getMinY(), tile.size.width,
                                          barRect.size.height)));
            ++levels;
        } else {
            EXPECT_EQ(label->getString(), "2888");
            EXPECT_TRUE(inside(rect, tile));
            ++stocks;
        }
    }
    EXPECT_EQ(levels, 5);
    EXPECT_EQ(stocks, 5);

    const float barTop = nodeViewRect(bar).getMaxY();
    std::vector<engine::Node*> figures;
    for (Player* hero : nodesOf<Player>(scene))
        figures.push_back(hero);
    for (Character* member : nodesOf<Character>(scene))
        figures.push_back(member);
    // The hero and the members together make five; a missing figure would otherwise go unnoticed,
    // as its labels would just not be checked.
    ASSERT_EQ(figures.size(), 5u);
    for (engine::Node* figure : figures) {
        // y grows upwards, so a label clears the bar when its lower edge is at or above the bar's
        // upper edge.
        for (engine::LabelBMFont* label : nodesOf<engine::LabelBMFont>(figure))
            EXPECT_GE(nodeViewRect(label).getMinY(), barTop) << label->getString();
    }
}

TEST_F(ScreenLayout, StageButtonsKeepTheirWaveCountInsideTheGoldFrame) {
    prepareData();
    markTutorialDone();
    startMenu();
    menu()->swithLayer(layerStateStage, 0);
    runSeconds(0.5);
    const std::vector<StageBtn*> buttons = nodesOf<StageBtn>(menu());
    ASSERT_FALSE(buttons.empty());
    for (StageBtn* button : buttons) {
        engine::Node* waves = button->getChildByTag(StageBtn::kWavesTag);
        ASSERT_NE(waves, nullptr);
        // The margin comes from StageBtn itself, so this check follows when that constant changes.
        EXPECT_TRUE(
            inside(nodeViewRect(waves), inset(nodeViewRect(button), StageBtn::kFrameInset)));
    }
}

TEST_F(ScreenLayout, TheEndlessTitleStandsClearOfItsSevensInsideTheButton) {
    prepareData();
    markTutorialDone();
    // Set before the menu starts, so that the area page is built with the last area cleared and
    // offers the endless button.
    GameModel::setAreaDataClearFlag(AreaLayer::kLastArea, true);
    startMenu();
    for (const char* language : {"en", "ja"}) {
        SCOPED_TRACE(language);
        // Language and string table are changed before the page is opened, so that its title is
        // made from the new language's text.
        engine::Device::setLanguage(language);
        LocalizedStringResetForTesting();
        menu()->swithLayer(layerStateArea, 0);
        runSeconds(0.5);
        std::vector<engine::Node*> endless = nodesWhere(menu(), [](engine::Node* n) {
            return n->getTag() == AreaLayer::kEndlessTag && dynamic_cast<MenuItemImageEx*>(n);
        });
        // Exactly one also means that, in the second round, the button built for the first
        // language is gone.
        ASSERT_EQ(endless.size(), 1u);
        engine::Node* title = endless[0]->getChildByTag(AreaLayer::kEndlessTitleTag);
        ASSERT_NE(title, nullptr);
        const Rect titleRect = nodeViewRect(title);
        EXPECT_TRUE(inside(titleRect, nodeViewRect(endless[0])));
        const std::vector<SlotMark*> sevens = nodesOf<SlotMark>(endless[0]);
        EXPECT_EQ(sevens.size(), 3u);
        for (SlotMark* seven : sevens)
            EXPECT_TRUE(apart(titleRect, nodeViewRect(seven)));
    }
}

TEST_F(ScreenLayout, ShopPricesEndInsideTheirRowsFrame) {
    prepareData();
    markTutorialDone();
    startMenu();
    // A short price, a long one, and one with a yen sign and a thousands separator, since the
    // width of the text decides whether it fits.
    for (const char* price : {"$0.99", "$179.99", "¥12,000"}) {
        SCOPED_TRACE(price);
        PurchaseBtn* row = PurchaseBtn::create(nullptr, nullptr, "250 Jewel Pack");
        ASSERT_NE(row, nullptr);
        row->setPosition(160, 300);
        menu()->addChild(row);
        row->setPrice(price);
        // Measured after setPrice(), as the price label's extent depends on its text. The inset of
        // 8 used below leaves 2 points of air inside the 6-point frame.
        const Rect rowRect = nodeViewRect(row);
        const Rect name = nodeViewRect(row->getChildByTag(PurchaseBtn::kLabelTag));
        const Rect priceRect = nodeViewRect(row->getChildByTag(PurchaseBtn::kPriceTag));
        // The row's frame is 6 points wide; the price keeps clear of it and of the name.
        EXPECT_TRUE(inside(priceRect, inset(rowRect, 8)));
        EXPECT_TRUE(apart(priceRect, name));
        // The next row goes to the same position, so this one is taken out first.
        menu()->removeChild(row);
    }
}

TEST_F(ScreenLayout, PresentRowsFillTheRoomRightOfTheirIconBeforeShrinking) {
    prepareData();
    markTutorialDone();
    startMenu();
    // smallestScale is a lower limit: 1.0 demands that the text fits without shrinking, while 0.4
    // lets the longest one go down to two fifths of its size.
    struct Case {
        const char* text;
        float smallestScale;
    };
    for (Case c : {Case{"A present for you: 30 jewels!", 0.75f}, Case{"Captain's chest", 1.0f},
                   Case{"プレイヤーへのおくりもの ねひふほむわゃゅょヤダギペ", 0.4f}}) {
        SCOPED_TRACE(c.text);
        PresentGetBtn* row = PresentGetBtn::create(nullptr, nullptr, c.text);
        ASSERT_NE(row, nullptr);
        row->setPosition(160, 300);
        menu()->addChild(row);
        engine::Node* label = row->getChildByTag(PresentGetBtn::kLabelTag);
        // This catches a label shrunk further than its text needs; one shrunk too little fails the
        // frame or icon check that follows.
        EXPECT_GE(label->getScaleX(), c.smallestScale);
        EXPECT_TRUE(inside(nodeViewRect(label), inset(nodeViewRect(row), 8)));
        EXPECT_TRUE(
            apart(nodeViewRect(label), nodeViewRect(row->getChildByTag(PresentGetBtn::kIconTag))));
        menu()->removeChild(row);
    }
}

TEST_F(ScreenLayout, OfflineTheTreasurePageShowsAPlaceholderId) {
    prepareData();
    markTutorialDone();
    startMenu();
    menu()->swithLayer(layerStateTreasure, 0);
    runSeconds(0.5);
    // Eight dashes stand where the id would be. A null result means that no menu item with this
    // text was found.
    EXPECT_NE(engine::WidgetLookup::menuItemWithText(menu(), "Your ID: --------"), nullptr);
}
