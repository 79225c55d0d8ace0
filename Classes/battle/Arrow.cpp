/*
 * Shows an arrow turned to a given direction that bobs for as long as it lives, and tests touches
 * against its picture.
 */
#include "battle/Arrow.h"

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"

Arrow* Arrow::create(arrowDirection direction) {
    auto* arrow = new Arrow();
    return engine::finishCreate(arrow, arrow->init(direction));
}

bool Arrow::init(arrowDirection direction) {
    if (!initWithFile("Icon_Arrow.png"))
        return false;
    direction_ = direction;
    // The enum values count quarter turns, so arrowDirectionLeft = 1 gives 90 degrees; reordering
    // the enum would turn the picture wrongly.
    setRotation(static_cast<int>(direction) * 90.0f);
    // Up and down arrows bob vertically, sideways ones sideways, along the way they point.
    bool vertical = direction == arrowDirectionDown || direction == arrowDirectionUp;
    engine::Point step =
        vertical ? engine::Point(0, kBobDistance) : engine::Point(-kBobDistance, 0);
    // The second move undoes the first, so the arrow does not drift however often the pair
    // repeats.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobStepSeconds, step),
        engine::MoveBy::create(kBobStepSeconds, engine::Point(-step.x, -step.y)))));
    return true;
}

bool Arrow::checkTouched(const engine::Point& point) {
    // The plain content size is used, so neither the rotation nor a scale changes the touch area.
    engine::Size size = getContentSize();
    engine::Rect area(getPositionX() - size.width * 0.5f, getPositionY() - size.height * 0.5f,
                      size.width, size.height);
    return area.containsPoint(point);
}

nlohmann::ordered_json Arrow::describeState() const {
    return {{"direction", static_cast<int>(direction_)}};
}
