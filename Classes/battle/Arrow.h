#pragma once

#include "engine/render/Sprite.h"
#include "kit/NodeState.h"

// Where the tutorials point: the picture points down, each step turns it a quarter clockwise.
enum arrowDirection : int {
    arrowDirectionDown = 0,
    arrowDirectionLeft = 1,
    arrowDirectionUp = 2,
    arrowDirectionRight = 3,
};

// The bobbing pointer a tutorial puts next to the button it asks for.
class Arrow : public engine::Sprite, public NodeState {
  public:
    static constexpr float kBobDistance = 10;
    static constexpr float kBobStepSeconds = 0.5f;

    static Arrow* create(arrowDirection direction);
    using engine::Sprite::init;
    virtual bool init(arrowDirection direction);

    // `point` in the parent's coordinates, against the picture centred on the arrow.
    bool checkTouched(const engine::Point& point);

    nlohmann::ordered_json describeState() const override;

  protected:
    Arrow() = default;

  private:
    arrowDirection direction_ = arrowDirectionDown;
};
