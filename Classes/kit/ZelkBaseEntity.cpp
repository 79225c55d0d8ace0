/*
 * Keeps a row's values as text in the inherited dictionary and converts integers on each access,
 * so a record can be filled from a query or from JSON without any fields of its own.
 */
#include "kit/ZelkBaseEntity.h"

#include "engine/base/String.h"
#include "kit/ZelkJSON.h"

ZelkBaseEntity* ZelkBaseEntity::create() {
    auto* entity = new ZelkBaseEntity();
    return engine::finishCreate(entity, entity->init());
}

bool ZelkBaseEntity::init() {
    return true;
}

ZelkBaseEntity* ZelkBaseEntity::initWithJson(ZelkJSON* json) {
    ZelkBaseEntity* entity = create();
    // A null document yields id 0, the same value getId reports for a record that was never
    // stored.
    int id = json ? json->getInt("id") : 0;
    entity->setObject(engine::String::createWithFormat("%d", id), "id");
    return entity;
}

std::string ZelkBaseEntity::toString() {
    std::string text;
    for (const std::string& key : allKeys()) {
        engine::String* value = stringForKey(key);
        text += " " + key + " = " + (value ? value->getString() : std::string()) + " :";
    }
    return text;
}

int ZelkBaseEntity::integerForKey(const std::string& key) const {
    engine::String* value = stringForKey(key);
    return value ? value->intValue() : 0;
}

void ZelkBaseEntity::setIntegerForKey(int value, const std::string& key) {
    setObject(engine::String::createWithFormat("%d", value), key);
}
