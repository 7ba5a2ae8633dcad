#pragma once

namespace game {

/// The seconds that a colour takes: the setting, or 3 where that is not positive.
float SewingSeconds(float setting);

/// The stitches a frame, 1 or more, that sew `stitches` in SewingSeconds(setting) at `fps`. A meter
/// that has no reading yet counts as 30.
float StitchesPerFrame(float stitches, float setting, float fps);

}  // namespace game
