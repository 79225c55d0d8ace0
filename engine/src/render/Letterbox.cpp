/*
 * Fits a design area into a drawable at one scale, centred with bars on the remaining sides, and
 * converts points between the two. Pixels count down from the top and design points up from the
 * bottom, so both conversions flip y.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox Letterbox::fit(Size design, int drawableWidth, int drawableHeight) {
    Letterbox box;
    box.design = design;
    if (design.width <= 0 || design.height <= 0 || drawableWidth <= 0 || drawableHeight <= 0)
        return box;
    // The smaller scale wins so that both sides fit. A 480 by 320 design on 1920 by 1080 has 4 and
    // 3.375, which gives 1620 by 1080 at x = 150, y = 0.
    const double scale = std::min(drawableWidth / static_cast<double>(design.width),
                                  drawableHeight / static_cast<double>(design.height));
    // Rounding may not push the picture past the drawable on the axis that fills it.
    box.width = std::min(drawableWidth, static_cast<int>(std::lround(design.width * scale)));
    box.height = std::min(drawableHeight, static_cast<int>(std::lround(design.height * scale)));
    box.x = (drawableWidth - box.width) / 2;
    box.y = (drawableHeight - box.height) / 2;
    return box;
}

// In the box above, pixel (960, 540) becomes (240, 160). Points on the bars are not clamped and
// land outside the design area.
Point Letterbox::toDesign(Point pixel) const {
    if (isEmpty())
        return {};
    const float px = (pixel.x - static_cast<float>(x)) / static_cast<float>(width);
    const float py = (pixel.y - static_cast<float>(y)) / static_cast<float>(height);
    return {px * design.width, (1 - py) * design.height};
}

Point Letterbox::toPixel(Point designPoint) const {
    if (design.width <= 0 || design.height <= 0)
        return {};
    return {
        static_cast<float>(x) + designPoint.x / design.width * static_cast<float>(width),
        static_cast<float>(y) + (1 - designPoint.y / design.height) * static_cast<float>(height)};
}

}  // namespace engine
