#pragma once

namespace engine {

// Intrusive reference count. An object starts with one reference owned by its
// creator; create() functions hand that reference to the autorelease pool.
class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Gives one reference to the current autorelease pool, released when the frame ends.
    Ref* autorelease();
    unsigned getReferenceCount() const { return referenceCount_; }

  protected:
    Ref() = default;

  private:
    unsigned referenceCount_ = 1;
};

// Replaces *slot with value, retaining the new value before releasing the old one.
template <typename T>
void assignRetained(T*& slot, T* value) {
    if (value)
        value->retain();
    if (slot)
        slot->release();
    slot = value;
}

// The end of every create(): autoreleases an object whose init succeeded, or
// deletes it and returns null.  Use: `auto* s = new Sprite; return finishCreate(s, s->init());`
template <typename T>
T* finishCreate(T* object, bool initialized) {
    if (!initialized) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
