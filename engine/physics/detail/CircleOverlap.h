#pragma once
// Internal to engine/physics.
#include "engine/physics/detail/Box2DBridge.h"

namespace engine::b2bridge {

/// Whether `circle` (placed by `circleXf`) overlaps piece `child` of `shape` (placed by `xf`),
/// exactly as b2TestOverlap answers it. For a polygon or circle piece the answer is worked out
/// directly when the gap (or the overlap) is clear by more than a margin far above rounding,
/// which is nearly always; a piece that nearly touches, and every other kind, goes to
/// b2TestOverlap's full distance search.
bool CircleOverlapsPiece(const b2Shape& shape, int32 child, const b2Transform& xf, const b2CircleShape& circle,
                         const b2Transform& circleXf);

}  // namespace engine::b2bridge
