/*
 * Keeps an ordered list of reference-counted objects, retaining each on entry and releasing it on
 * removal; one added twice is retained twice. Null is never stored, so a null from objectAtIndex
 * means the index is out of range.
 */
#include "engine/base/Array.h"

#include <algorithm>

namespace engine {

Array* Array::create() {
    return finishCreate(new Array(), true);
}

Array::~Array() {
    removeAllObjects();
}

Ref* Array::objectAtIndex(size_t index) const {
    return index < objects_.size() ? objects_[index] : nullptr;
}

void Array::addObject(Ref* object) {
    if (!object)
        return;
    object->retain();
    objects_.push_back(object);
}

void Array::insertObject(Ref* object, size_t index) {
    if (!object)
        return;
    object->retain();
    // An index past the end appends: 9 in a list of 3 becomes 3.
    objects_.insert(objects_.begin() + static_cast<long>(std::min(index, objects_.size())), object);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size())
        return;
    Ref* object = objects_[index];
    // Erased before the release, which may destroy the object and run code that uses this array.
    objects_.erase(objects_.begin() + static_cast<long>(index));
    object->release();
}

void Array::removeObject(Ref* object) {
    // Only the first match goes; a duplicate further on stays.
    long index = indexOfObject(object);
    if (index >= 0)
        removeObjectAtIndex(static_cast<size_t>(index));
}

void Array::removeAllObjects() {
    std::vector<Ref*> removed;
    // The list is already empty when the releases run.
    removed.swap(objects_);
    for (Ref* object : removed)
        object->release();
}

bool Array::containsObject(const Ref* object) const {
    return indexOfObject(object) >= 0;
}

long Array::indexOfObject(const Ref* object) const {
    auto it = std::find(objects_.begin(), objects_.end(), object);
    return it == objects_.end() ? -1 : static_cast<long>(it - objects_.begin());
}

}  // namespace engine
