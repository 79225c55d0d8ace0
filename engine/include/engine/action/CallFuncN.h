#pragma once

#include <functional>
#include <type_traits>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function with the node the action runs on.
class CallFuncN : public ActionInstant {
  public:
    static CallFuncN* create(std::function<void(Node*)> function);
    // Calls target->selector(node); the target is retained as long as the action lives.
    template <typename T, typename U>
    static CallFuncN* create(T* target, void (U::*selector)(Node*)) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Ref, T>);
        return createRetaining(target,
                               [target, selector](Node* node) { (target->*selector)(node); });
    }
    ~CallFuncN() override;
    void update(double progress) override;

  private:
    CallFuncN() = default;
    static CallFuncN* createRetaining(Ref* target, std::function<void(Node*)> function);

    std::function<void(Node*)> function_;
    Ref* selectorTarget_ = nullptr;
};

}  // namespace engine
