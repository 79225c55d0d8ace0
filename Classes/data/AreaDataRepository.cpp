/*
 * Reads and changes the area rows, finding them by a pattern record that holds the area number or
 * the unlock flag. An area without a row has no name, reads as neither cleared nor unlocked, and
 * is left alone by the setters. Each setter loads the row, changes one flag and saves it.
 */
#include "data/AreaDataRepository.h"

#include "data/AreaData.h"
#include "data/AreaDataManager.h"
#include "data/LastMatch.h"
#include "engine/platform/Device.h"

namespace {

AreaData* areaPattern(int area) {
    AreaData* pattern = AreaData::create();
    pattern->setArea(area);
    return pattern;
}

AreaData* findArea(int area) {
    return lastMatch(AreaDataManager::create(), areaPattern(area));
}

}  // namespace

engine::Array* AreaDataRepository::unlocked() {
    AreaData* pattern = AreaData::create();
    // Selects on exactly 1, while isUnlocked() accepts any value but 0; setUnlocked() writes only
    // 0 or 1, which keeps the two in step.
    pattern->setUnlockFlag(1);
    return AreaDataManager::create()->selectWithEntity(pattern);
}

engine::String* AreaDataRepository::name(int area) {
    AreaData* row = findArea(area);
    if (!row)
        return nullptr;
    // The device's language is asked at each call, so the name is not fixed at the first lookup.
    return engine::Device::isJapanese() ? row->getJaName() : row->getName();
}

bool AreaDataRepository::isCleared(int area) {
    AreaData* row = findArea(area);
    return row && row->getClearFlag();
}

void AreaDataRepository::setCleared(int area, bool flag) {
    AreaDataManager* manager = AreaDataManager::create();
    // The row is changed and saved whole, so its name and unlock flag stay as loaded.
    if (AreaData* row = lastMatch(manager, areaPattern(area))) {
        row->setClearFlag(flag ? 1 : 0);
        manager->save(row);
    }
}

bool AreaDataRepository::isUnlocked(int area) {
    AreaData* row = findArea(area);
    return row && row->getUnlockFlag();
}

// Touches this area only; clearing an area does not unlock another one here, so the caller has to
// do both.
void AreaDataRepository::setUnlocked(int area, bool flag) {
    AreaDataManager* manager = AreaDataManager::create();
    if (AreaData* row = lastMatch(manager, areaPattern(area))) {
        row->setUnlockFlag(flag ? 1 : 0);
        manager->save(row);
    }
}
