/*
 * Renders a sound by adding up its notes in one buffer that has room for a tail. The reverberation
 * is laid over the whole mix, then the tail is either folded into the start of a loop or trimmed
 * where it has died away, and last the result is scaled to the wanted peak. Folding must follow
 * the reverberation so that the echoes cross the loop's seam, and scaling comes last because each
 * earlier step changes the peak.
 */
#include "sounds/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

namespace sounds {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// After this time about 37% of the glide is left.
constexpr double kGlideSeconds = 0.035;
/// Room after the last note for its release and the reverberation.
constexpr double kTailSeconds = 6;
/// A sound has ended once it stays below this share of its peak.
constexpr float kSilence = 0.002f;

/// A smooth step from 0 to 1, so that no note starts or ends with a click.
double Fade(double progress) {
  // A quarter turn of sine, squared: halfway gives 0.5, and the slope is flat at both ends.
  const double sine = std::sin(std::clamp(progress, 0.0, 1.0) * kTurn / 4);
  return sine * sine;
}

/// White noise through a resonant band-pass filter.
class NoiseBand {
 public:
  explicit NoiseBand(unsigned seed) : random_(seed) {}

  // `turnsPerSample` is the middle of the band as a share of the sample rate. It may change from
  // call to call, as the filter's state is kept in `low_` and `band_`.
  double Next(double turnsPerSample) {
    constexpr double kDamping = 0.45;
    // Scaled by hand because the standard fixes this generator's numbers, but not those of its
    // distributions, which may differ between libraries.
    const double white = 2.0 * random_() / std::minstd_rand::max() - 1;
    const double rate = 2 * std::sin(turnsPerSample * kTurn / 2);
    low_ += rate * band_;
    band_ += rate * (white - low_ - kDamping * band_);
    return band_;
  }

 private:
  std::minstd_rand random_;
  double low_ = 0;
  double band_ = 0;
};

void AddNote(const Track& track, const Note& note, int sampleRate, std::vector<float>& samples) {
  const Instrument& voice = track.instrument;
  const auto first = static_cast<std::size_t>(note.start * sampleRate);
  const double end = note.length + voice.release;
  // Seeded from the start of the note, so each run gives the same noise.
  NoiseBand noise(first + 1);
  double phase = 0;
  for (std::size_t i = 0; i < end * sampleRate && first + i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / sampleRate;
    // In semitones: a glide of -2 starts two below the note and is about 0.74 below after 0.035 s.
    const double bend = voice.glide * std::exp(-time / kGlideSeconds);
    const double step = note.frequency * std::exp2(bend / 12) / sampleRate;
    // The phase is summed step by step because the pitch moves; frequency times time would be off
    // while it glides.
    phase += step;

    double value = voice.noise * noise.Next(step) * std::exp(-time / voice.decay);
    for (const Partial& partial : voice.partials) {
      // The ratio also speeds up the decay, so a partial at twice the frequency falls twice as
      // fast.
      value += partial.gain * std::sin(kTurn * phase * partial.ratio) *
               std::exp(-time * partial.ratio / voice.decay);
    }
    // The second fade stays at 1 until the note's length is over, then reaches 0 as the release
    // ends.
    const double envelope = Fade(time / voice.attack) * Fade((end - time) / voice.release);
    samples[first + i] += static_cast<float>(value * envelope * track.gain);
  }
}

/// A small, soft room: echoes that lose their treble as they repeat, then smeared in time.
void AddReverb(double amount, int sampleRate, std::vector<float>& samples) {
  constexpr double kEchoSeconds[] = {0.0311, 0.0367, 0.0419, 0.0463, 0.0521, 0.0587};
  constexpr double kSmearSeconds[] = {0.0113, 0.0071, 0.0029};
  constexpr float kFeedback = 0.78f;
  constexpr float kBrightness = 0.4f;
  constexpr float kSmear = 0.6f;

  std::vector<float> wet(samples.size());
  for (const double seconds : kEchoSeconds) {
    std::vector<float> line(seconds * sampleRate);
    float dulled = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
      // The line is used as a ring: the slot holds what was put in one line length ago, until it
      // is overwritten below.
      float& slot = line[i % line.size()];
      wet[i] += slot / std::size(kEchoSeconds);
      // Moves only part of the way to each new value, which dulls the treble a little more on
      // every round.
      dulled += (slot - dulled) * kBrightness;
      // The feedback must stay below 1, or the echoes would never die away.
      slot = samples[i] + dulled * kFeedback;
    }
  }
  for (const double seconds : kSmearSeconds) {
    std::vector<float> line(seconds * sampleRate);
    for (std::size_t i = 0; i < wet.size(); ++i) {
      float& slot = line[i % line.size()];
      const float fed = wet[i] + slot * kSmear;
      // Gives out the old content less a share of the new, an all-pass filter: it spreads the
      // sound in time but leaves the balance of its frequencies alone. The three run one after
      // another on the same samples.
      wet[i] = std::exchange(slot, fed) - fed * kSmear;
    }
  }
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount;
}

void FoldTailOverStart(std::size_t length, std::vector<float>& samples) {
  // The remainder lets a tail longer than the sound wrap more than once: with a length of 100,
  // sample 250 is added to sample 50.
  for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
  samples.resize(length);
}

}  // namespace

std::vector<float> Synthesise(const Sound& sound, int sampleRate) {
  std::vector<float> samples((sound.length + kTailSeconds) * sampleRate);
  for (const Track& track : sound.tracks) {
    for (const Note& note : track.notes) AddNote(track, note, sampleRate, samples);
  }
  AddReverb(sound.reverb, sampleRate, samples);
  if (sound.loop) FoldTailOverStart(std::lround(sound.length * sampleRate), samples);

  const auto [lowest, highest] = std::ranges::minmax(samples);
  // The largest swing to either side. The trimming below compares with it before the scaling, so
  // kSilence works alike for loud and quiet mixes.
  const float peak = std::max(-lowest, highest);
  while (!sound.loop && std::abs(samples.back()) < kSilence * peak) samples.pop_back();
  // A mix that peaks at 2 with a wanted peak of 0.5 is multiplied by 0.25.
  for (float& sample : samples) sample *= sound.peak / peak;
  return samples;
}

}  // namespace sounds
