#pragma once

#include "engine/base/Geometry.h"

namespace engine {

// The design picture inside a drawable area of any size: the largest rectangle of the
// design's aspect, centred, in whole pixels; what is left over on two sides are the bars.
// Every backend that shows the picture (the window, the browser's canvas, the headless
// surface) places it and maps pointer positions back through this one calculation.
struct Letterbox {
    Size design;
    // The picture in drawable pixels, origin at the top left.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox fit(Size design, int drawableWidth, int drawableHeight);

    bool isEmpty() const { return width <= 0 || height <= 0; }
    // A drawable pixel position (origin top left, y down) as a design point (origin bottom
    // left, y up). Positions on the bars map outside the design space, where nothing is hit.
    Point toDesign(Point pixel) const;
    // The inverse: where a design point lands in the drawable.
    Point toPixel(Point designPoint) const;
};

}  // namespace engine
