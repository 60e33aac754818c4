#pragma once

#include <cstdint>

#include "framework/graphics/Geometry.h"

inline constexpr int32_t kFullTurn = 360;
inline constexpr int32_t kHalfTurn = 180;

/// An angle wrapped into 0..359, and into -180..179.
constexpr int32_t norm360(int32_t degrees) { return (degrees % kFullTurn + kFullTurn) % kFullTurn; }
constexpr int32_t norm180(int32_t degrees) { return norm360(degrees + kHalfTurn) - kHalfTurn; }

/// The way in which a dial's value grows.
enum class JDialDirection : uint32_t { kClockwise = 4, kCounterClockwise = 8 };

/// The angles of a dial, in whole degrees.
///
/// *Absolute* angles run clockwise on the screen from straight down: 90 is left, 180 up. *Relative* angles run in the
/// direction of growing values from the middle of the gap, so that the sweep is one unbroken interval of them.
class JVectorToDegree {
public:
    void setDirectionFlags(JDialDirection newDirection) { direction = newDirection; }
    JDialDirection getDirectionFlags() const { return direction; }
    /// In the coordinates of the points that will be asked about.
    void setCentre(JPoint point) { centre = point; }
    JPoint getCentre() const { return centre; }
    /// The absolute angles of the lowest and the highest value.
    void setAngleRange(int32_t start, int32_t end);
    int32_t getStartAngle() const { return startAngle; }
    int32_t getEndAngle() const { return endAngle; }

    /// The absolute angle of the middle of the gap.
    int32_t getReferenceAngle() const;
    int32_t angleOfPoint(JPoint point) const;

    int32_t toRelativeAngle(int32_t absolute) const;
    int32_t fromRelativeAngle(int32_t relative) const;
    int32_t getRelativeStart() const { return toRelativeAngle(startAngle); }
    int32_t getRelativeEnd() const { return toRelativeAngle(endAngle); }
    int32_t relativeAngleOfPoint(JPoint point) const { return toRelativeAngle(angleOfPoint(point)); }

    /// From start to end, which must differ.
    int32_t getSweep() const { return getRelativeEnd() - getRelativeStart(); }
    float toShareOfSweep(int32_t degrees) const { return static_cast<float>(degrees) / static_cast<float>(getSweep()); }

private:
    bool isClockwise() const { return direction != JDialDirection::kCounterClockwise; }

    int32_t startAngle = 45;
    int32_t endAngle = 315;
    JDialDirection direction = JDialDirection::kClockwise;
    JPoint centre;
};
