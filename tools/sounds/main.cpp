// Synthesises the game's sounds from a score:
//   skeinora-sounds tools/sounds/score.json assets/audio

#include <exception>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "sounds/ogg_file.h"
#include "sounds/score.h"
#include "sounds/synth.h"

int main(int argc, char** argv) try {
  if (argc != 3) {
    fmt::print(stderr, "Usage: skeinora-sounds SCORE OUTPUT_FOLDER\n");
    return 2;
  }
  constexpr int kRate = engine::AudioClip::kSampleRate;
  for (const sounds::Sound& sound : sounds::ReadScore(argv[1])) {
    const std::vector<float> samples = sounds::Synthesise(sound, kRate);
    sounds::WriteOgg(std::filesystem::path(argv[2]) / (sound.name + ".ogg"), samples, kRate);
    fmt::print("{}: {:.2f} s\n", sound.name, static_cast<double>(samples.size()) / kRate);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "skeinora-sounds: {}\n", error.what());
  return 2;
}
