#pragma once

#include <gmock/gmock.h>

#include "engine/render/graphics.h"

namespace support {

/// Matches a colour whose every channel is within the tolerance.
testing::Matcher<engine::Color> IsColor(engine::Color expected, float tolerance = 0.02f);

/// Makes the screen 100 pixels square, and adds an orthographic camera at z = -10 that shows 10
/// pixels to the unit, with the origin in the middle.
engine::Camera& AddFlatCamera();

/// The pixel of a capture at which the main camera shows a point of the world.
engine::Color SeenAt(const engine::Bitmap& capture, engine::Vec3 point);

}  // namespace support
