/*
 * Builds one row of a stage list: the stage's name, a cleared or new icon, a boss icon where due
 * and the number of battles. The icon is chosen once while building, whereas describeState reads
 * the clear flag afresh.
 */
#include "menu/StageBtn.h"

#include <cstdio>

#include "data/GameModel.h"
#include "menu/ScaleLabelBMFont.h"

StageBtn* StageBtn::create(engine::Ref* target, engine::MenuHandler selector, int area, int stage) {
    auto* button = new StageBtn();
    return engine::finishCreate(button, button->initWithTarget(target, selector, area, stage));
}

bool StageBtn::initWithTarget(engine::Ref* target, engine::MenuHandler selector, int area,
                              int stage) {
    char text[64];
    // Area and stage count from 0 but are shown from 1: area 0, stage 4 reads "Stage 1 - 5", which
    // is also a boss stage.
    std::snprintf(text, sizeof text, "Stage %d - %d", area + 1, stage + 1);
    if (!initListBtn(target, selector, area, text))
        return false;
    areaNum_ = area;
    stageNum_ = stage;
    bool cleared = GameModel::getStageDataClearFlag(area, stage);
    addIcon(cleared ? "Icon_Stage_Clear.png" : "Icon_Stage_New.png", kMarkTag, false);
    if (stage == kBossStage)
        addIcon("Icon_Stage_Boss.png", kBossTag, true);
    std::snprintf(text, sizeof text, "Battle %d", GameModel::getStageDataWave(area, stage));
    if (ScaleLabelBMFont* waves = ScaleLabelBMFont::create(text, "LevelUp.fnt", 100, 0.65f)) {
        // In the picture's bottom right corner, clear of the gold frame.
        engine::Size size = getContentSize();
        // Anchored by its bottom right corner, so longer text grows to the left. On a 300 x 80
        // button that corner lies at (290, 7).
        waves->setAnchorPoint(engine::Point(1, 0));
        waves->setPosition(size.width - kFrameInset - 4, kFrameInset + 1);
        addChild(waves, 1, kWavesTag);
    }
    return true;
}

nlohmann::ordered_json StageBtn::describeState() const {
    return {{"areaNum", areaNum_},
            {"stageNum", stageNum_},
            {"cleared", GameModel::getStageDataClearFlag(areaNum_, stageNum_)}};
}
