/*
 * Lets reference-counted objects of mixed classes share one ordered vector of Ref pointers.
 * lastObject() and the iterators hand out bare pointers without adding a reference, so a caller
 * that keeps one retains it.
 */
#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// An ordered list of retained objects.
class Array : public Ref {
  public:
    static Array* create();
    ~Array() override;

    std::size_t count() const { return objects_.size(); }
    bool empty() const { return objects_.empty(); }
    // Null when the index is out of range.
    Ref* objectAtIndex(std::size_t index) const;
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
    template <typename T>
    T* at(std::size_t index) const {
        // Null for an index out of range and also for an object that is not a T.
        return dynamic_cast<T*>(objectAtIndex(index));
    }

    void addObject(Ref* object);
    void insertObject(Ref* object, std::size_t index);
    void removeObjectAtIndex(std::size_t index);
    void removeObject(Ref* object);
    void removeAllObjects();
    bool containsObject(const Ref* object) const;
    long indexOfObject(const Ref* object) const;

    // These are the vector's own iterators: adding or removing objects during a loop can
    // invalidate them.
    std::vector<Ref*>::const_iterator begin() const { return objects_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return objects_.end(); }

  private:
    Array() = default;
    std::vector<Ref*> objects_;
};

}  // namespace engine
