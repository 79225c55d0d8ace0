/*
 * Measures distances between points, and maps, combines and inverts 2D affine transforms.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

float Point::distance(Point other) const {
    return std::hypot(other.x - x, other.y - y);
}

Rect AffineTransform::apply(const Rect& r) const {
    Point corners[] = {apply(r.origin), apply(Point(r.getMaxX(), r.getMinY())),
                       apply(Point(r.getMinX(), r.getMaxY())),
                       apply(Point(r.getMaxX(), r.getMaxY()))};
    // Any corner may become an extreme after rotation or mirroring, so all four are compared.
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Point& p : corners) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

// The result applies o first and this transform second; o's translation therefore passes through
// a, b, c and d before tx and ty are added.
AffineTransform AffineTransform::concat(const AffineTransform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // No inverse exists here, and dividing would give infinities or NaN.
    if (det == 0)
        return identity();
    float inv = 1.0f / det;
    return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
