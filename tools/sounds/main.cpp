// Synthesises the game's sounds from a score:
//   skeinora-sounds tools/sounds/score.json assets/audio

#include <exception>

#include <fmt/format.h>

#include "engine/audio/audio_clip.h"
#include "engine/core/command_line.h"
#include "sounds/ogg_file.h"
#include "sounds/score.h"
#include "sounds/synth.h"

namespace {

constexpr char kUsage[] = R"(Usage: skeinora-sounds SCORE OUTPUT_FOLDER

Synthesises each sound of the SCORE (tools/sounds/score.json) into OUTPUT_FOLDER/NAME.ogg, the
same bytes on every machine, and prints each one's length.
)";

}  // namespace

// An exception from any step ends the run with status 2, and the sounds already written stay in
// the folder.
int main(int argc, char** argv) try {
  const engine::CommandLine line(argc, argv, kUsage, {}, 2, 2);
  if (const auto status = line.ExitStatus()) return *status;
  const std::filesystem::path score = line.Operands()[0], folder = line.Operands()[1];
  constexpr int kRate = engine::AudioClip::kSampleRate;
  // The whole score is read before the first sound is made, so a malformed one leaves no files
  // behind.
  for (const sounds::Sound& sound : sounds::ReadScore(score)) {
    const std::vector<float> samples = sounds::Synthesise(sound, kRate);
    sounds::WriteOgg(folder / (sound.name + ".ogg"), samples, kRate);
    // Counted from the samples, so for a sound that doesn't loop it includes the tail that
    // Synthesise kept after the last note.
    fmt::print("{}: {:.2f} s\n", sound.name, static_cast<double>(samples.size()) / kRate);
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "skeinora-sounds: {}\n", error.what());
  return 2;
}
