/*
 * Maps string keys to retained objects, while keys_ records the order in which keys were first
 * added. Both must hold the same keys, so adding or removing changes the two together.
 */
#include "engine/base/Dictionary.h"

#include <algorithm>

#include "engine/base/String.h"

namespace engine {

Dictionary* Dictionary::create() {
    return finishCreate(new Dictionary(), true);
}

Dictionary::~Dictionary() {
    removeAllObjects();
}

void Dictionary::setObject(Ref* object, const std::string& key) {
    // Storing null removes the key.
    if (!object) {
        removeObjectForKey(key);
        return;
    }
    // Retained before the old value is released, so storing the same object again cannot destroy
    // it.
    object->retain();
    auto [it, inserted] = objects_.try_emplace(key, object);
    if (inserted) {
        keys_.push_back(key);
    } else {
        // A replaced value keeps its key's place in keys_.
        it->second->release();
        it->second = object;
    }
}

Ref* Dictionary::objectForKey(const std::string& key) const {
    auto it = objects_.find(key);
    return it == objects_.end() ? nullptr : it->second;
}

String* Dictionary::stringForKey(const std::string& key) const {
    // Null for a missing key and also for a value of another type.
    return dynamic_cast<String*>(objectForKey(key));
}

void Dictionary::removeObjectForKey(const std::string& key) {
    auto it = objects_.find(key);
    if (it == objects_.end())
        return;
    Ref* object = it->second;
    objects_.erase(it);
    keys_.erase(std::find(keys_.begin(), keys_.end(), key));
    object->release();
}

void Dictionary::removeAllObjects() {
    std::unordered_map<std::string, Ref*> removed;
    removed.swap(objects_);
    keys_.clear();
    for (auto& entry : removed)
        entry.second->release();
}

}  // namespace engine
