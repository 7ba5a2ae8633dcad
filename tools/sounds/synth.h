#pragma once

#include <vector>

#include "sounds/score.h"

namespace sounds {

/// The sound's mono samples. What rings on past the end of a loop is heard over its start.
std::vector<float> Synthesise(const Sound& sound, int sampleRate);

}  // namespace sounds
