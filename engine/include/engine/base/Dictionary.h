#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class String;

// String-keyed map of retained objects that iterates in the order keys were first set.
class Dictionary : public Ref {
  public:
    static Dictionary* create();
    ~Dictionary() override;

    size_t count() const { return keys_.size(); }
    // Replacing a key's object keeps the key's place in the order.
    void setObject(Ref* object, const std::string& key);
    // Null when the key is absent.
    Ref* objectForKey(const std::string& key) const;
    // The value as a String, or null when absent or not a String.
    String* stringForKey(const std::string& key) const;
    void removeObjectForKey(const std::string& key);
    void removeAllObjects();
    const std::vector<std::string>& allKeys() const { return keys_; }

  protected:
    Dictionary() = default;

  private:
    std::vector<std::string> keys_;
    std::unordered_map<std::string, Ref*> objects_;
};

}  // namespace engine
