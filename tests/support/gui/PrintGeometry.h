#pragma once

#include <ostream>

#include "framework/graphics/Geometry.h"

// So that a failed comparison shows coordinates and not bytes.

inline std::ostream& operator<<(std::ostream& out, JPoint point) {
    return out << '(' << point.x << ", " << point.y << ')';
}

inline std::ostream& operator<<(std::ostream& out, const JRect& rect) {
    return out << rect.topLeft() << '-' << rect.bottomRight();
}
