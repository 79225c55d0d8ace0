/*
 * Gives typed access to the values of one present, held by the base entity under keys that equal
 * the column names in PresentManager's table. PresentRepository fills a record with just an id or
 * just the flag to search by it.
 */
#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One present offered by the server; its id is the lookup key.
class Present : public ZelkBaseEntity {
  public:
    static Present* create();

    engine::String* getPresentId() const { return stringForKey("presentId"); }
    void setPresentId(engine::String* presentId) { setObject(presentId, "presentId"); }
    engine::String* getPresentStr() const { return stringForKey("presentStr"); }
    void setPresentStr(engine::String* presentStr) { setObject(presentStr, "presentStr"); }
    engine::String* getPresentStrJa() const { return stringForKey("presentStrJa"); }
    void setPresentStrJa(engine::String* presentStrJa) { setObject(presentStrJa, "presentStrJa"); }
    // 1 while the present can be claimed; PresentRepository::markClaimed sets it to 0.
    void setPresentGettableFlag(int presentGettableFlag) {
        setIntegerForKey(presentGettableFlag, "presentGettableFlag");
    }
    // The number of jewels, as PresentRepository::jewels hands it out.
    int getPresentNum() const { return integerForKey("presentNum"); }
    void setPresentNum(int presentNum) { setIntegerForKey(presentNum, "presentNum"); }
    void setPresentType(int presentType) { setIntegerForKey(presentType, "presentType"); }

  private:
    Present() = default;
};
