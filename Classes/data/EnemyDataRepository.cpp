/*
 * Finds an enemy row by filling a pattern record with type and area for lastMatch.
 */
#include "data/EnemyDataRepository.h"

#include "data/EnemyData.h"
#include "data/EnemyDataManager.h"
#include "data/LastMatch.h"

EnemyData* EnemyDataRepository::find(int type, int area) {
    EnemyData* pattern = EnemyData::create();
    pattern->setType(type);
    pattern->setArea(area);
    return lastMatch(EnemyDataManager::create(), pattern);
}
