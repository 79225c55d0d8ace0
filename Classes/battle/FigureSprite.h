#pragma once

#include <string>

#include "engine/render/Sprite.h"

// What the hero and the party members share: artwork picked from the frames
// "<stem>_<version>_<pose>_<direction>.png", the idle loop, the lunge, the victory turn and
// the level label under the figure.
class FigureSprite : public engine::Sprite {
  public:
    static constexpr int kLevelLabelTag = 2;
    static constexpr int kLevelLabelZOrder = 1;

    // Loops the four idle poses 0, 1, 2, 1.
    void animateStart();
    // A short lunge toward where the figure faces.
    void atack();
    // Turns about once, then lunges twice.
    void winAction();

  protected:
    FigureSprite() = default;

    // False when the standing frame of `version` does not exist. With `animate` the idle
    // loop starts after a random delay; without, the level label shows `levelText`.
    bool initFigure(const std::string& stem, int version, int direction, bool animate,
                    const std::string& levelText);
    static std::string frameName(const std::string& stem, int version, int pose, int direction);
    // `point` in the parent's coordinates, against a rectangle of `size` centred on the figure.
    bool isInside(const engine::Point& point, const engine::Size& size) const;

    int version_ = 0;
    int direction_ = 0;

  private:
    std::string stem_;
};
