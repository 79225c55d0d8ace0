/*
 * Finds presents by id or by their claimable flag, using a Present with that one value set as the
 * pattern. Claiming clears the flag and keeps the row, so the jewels and the text can still be
 * read afterwards.
 */
#include "data/PresentRepository.h"

#include "data/LastMatch.h"
#include "data/Present.h"
#include "data/PresentManager.h"
#include "engine/base/String.h"
#include "engine/platform/Device.h"

namespace {

Present* idPattern(const std::string& presentId) {
    Present* pattern = Present::create();
    pattern->setPresentId(engine::String::create(presentId));
    return pattern;
}

}  // namespace

engine::Array* PresentRepository::claimable() {
    Present* pattern = Present::create();
    pattern->setPresentGettableFlag(1);
    return PresentManager::create()->selectWithEntity(pattern);
}

// An unknown id gives 0 jewels.
int PresentRepository::jewels(const std::string& presentId) {
    Present* row = lastMatch(PresentManager::create(), idPattern(presentId));
    return row ? row->getPresentNum() : 0;
}

engine::String* PresentRepository::description(const std::string& presentId) {
    Present* row = lastMatch(PresentManager::create(), idPattern(presentId));
    // An unknown id gives null, which callers must expect.
    if (!row)
        return nullptr;
    return engine::Device::isJapanese() ? row->getPresentStrJa() : row->getPresentStr();
}

// Changes the flag alone: the jewels are not credited here, and an unknown id does nothing.
void PresentRepository::markClaimed(const std::string& presentId) {
    PresentManager* manager = PresentManager::create();
    if (Present* row = lastMatch(manager, idPattern(presentId))) {
        row->setPresentGettableFlag(0);
        manager->save(row);
    }
}
