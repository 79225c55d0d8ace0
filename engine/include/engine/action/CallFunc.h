#pragma once

#include <functional>
#include <type_traits>

#include "engine/action/ActionInstant.h"

namespace engine {

// Calls a function when its turn comes.
class CallFunc : public ActionInstant {
  public:
    static CallFunc* create(std::function<void()> function);
    // Calls target->selector(); the target is retained as long as the action lives.
    template <typename T, typename U>
    static CallFunc* create(T* target, void (U::*selector)()) {
        static_assert(std::is_base_of_v<U, T> && std::is_base_of_v<Ref, T>);
        return createRetaining(target, [target, selector] { (target->*selector)(); });
    }
    ~CallFunc() override;
    void update(double progress) override;

  private:
    CallFunc() = default;
    static CallFunc* createRetaining(Ref* target, std::function<void()> function);

    std::function<void()> function_;
    Ref* selectorTarget_ = nullptr;
};

}  // namespace engine
