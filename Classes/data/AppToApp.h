/*
 * Gives typed access to a promoted app's row, whose values are held under string keys. The keys
 * are the column names AppToAppManager gives its table, so a key and its column have to change
 * together.
 */
#pragma once

#include "engine/base/String.h"
#include "kit/ZelkBaseEntity.h"

// One cross-promotion app offered for a reward, as the server listed it.
class AppToApp : public ZelkBaseEntity {
  public:
    static AppToApp* create();

    engine::String* getName() const { return stringForKey("name"); }
    void setName(engine::String* name) { setObject(name, "name"); }
    void setJaName(engine::String* jaName) { setObject(jaName, "jaName"); }
    // The key is "package", as in the table, whatever the accessor is called.
    engine::String* getPacakgeName() const { return stringForKey("package"); }
    void setPacakgeName(engine::String* package) { setObject(package, "package"); }
    engine::String* getAppId() const { return stringForKey("appId"); }
    void setAppId(engine::String* appId) { setObject(appId, "appId"); }
    int getPresentNum() const { return integerForKey("presentNum"); }
    void setPresentNum(int presentNum) { setIntegerForKey(presentNum, "presentNum"); }
    // 1 marks a reward that can be claimed; AppToAppRepository::markClaimed() sets it to 0.
    void setGettableFlag(int gettableFlag) { setIntegerForKey(gettableFlag, "gettableFlag"); }

  private:
    AppToApp() = default;
};
