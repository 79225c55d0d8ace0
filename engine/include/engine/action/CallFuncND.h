#pragma once

#include <functional>
#include <type_traits>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function with the node the action runs on and a data object, which the
// action retains as long as it lives.
class CallFuncND : public ActionInstant {
  public:
    static CallFuncND* create(std::function<void(Node*, Ref*)> function, Ref* data);
    // Calls target->selector(node, data); the target is retained like the data.
    template <typename T, typename U>
    static CallFuncND* create(T* target, void (U::*selector)(Node*, Ref*), Ref* data) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Ref, T>);
        return createRetaining(
            target, [target, selector](Node* node, Ref* d) { (target->*selector)(node, d); }, data);
    }
    ~CallFuncND() override;
    void update(double progress) override;
    Ref* getData() const { return data_; }

  private:
    CallFuncND() = default;
    static CallFuncND* createRetaining(Ref* target, std::function<void(Node*, Ref*)> function,
                                       Ref* data);

    std::function<void(Node*, Ref*)> function_;
    Ref* selectorTarget_ = nullptr;
    Ref* data_ = nullptr;
};

}  // namespace engine
