/*
 * Fills a WaveData with the stage and wave and hands it to the table manager as the select's
 * pattern.
 */
#include "data/WaveDataRepository.h"

#include "data/WaveData.h"
#include "data/WaveDataManager.h"
#include "engine/base/Array.h"

engine::Array* WaveDataRepository::enemies(int stage, int wave) {
    WaveData* pattern = WaveData::create();
    pattern->setStage(stage);
    pattern->setWave(wave);
    return WaveDataManager::create()->selectWithEntity(pattern);
}
