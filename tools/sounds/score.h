#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sounds {

/// One sine wave of an instrument, at `ratio` times the note's frequency.
struct Partial {
  double ratio = 1;
  double gain = 1;
};

/// Times are in seconds.
struct Instrument {
  std::vector<Partial> partials;
  double noise = 0;  ///< Gain of a band of noise around the note.
  double attack = 0.005;
  double decay = 0.5;    ///< To fall to about a third. Higher partials fall sooner.
  double release = 0.1;  ///< To die away once the note has ended.
  double glide = 0;      ///< Semitones off pitch at which a note starts.
};

struct Note {
  double start = 0;
  double length = 0;
  double frequency = 0;
};

struct Track {
  Instrument instrument;
  double gain = 1;
  std::vector<Note> notes;
};

struct Sound {
  std::string name;
  std::vector<Track> tracks;
  double length = 0;  ///< Of its longest track.
  bool loop = false;
  double reverb = 0;
  double peak = 0.5;  ///< The loudest sample, as a share of full scale.
};

/// Reads a score such as score.json. Throws std::exception when it is malformed.
///
/// A track is written as words: "E5" lasts a beat, "E5:1.5" a beat and a half, "C4+E4:2" is a
/// chord and "-:2" a rest. A "|" is only for the eye.
std::vector<Sound> ReadScore(const std::filesystem::path& file);

}  // namespace sounds
