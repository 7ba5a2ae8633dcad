/*
 * Reads a JSON score into sounds whose notes have times in seconds and frequencies in hertz.
 * ReadScore goes through the entries, ReadSound looks up each track's instrument, and ReadLine
 * turns words into notes, handing the time on from line to line. Malformed input ends in an
 * exception, from the JSON library, the number parser or the checks here.
 */
#include "sounds/score.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace sounds {

// The member names are the JSON keys. A partial must give both of its members, while an instrument
// keeps its defaults for those left out.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Partial, ratio, gain)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Instrument, partials, noise, attack, decay, release,
                                                glide)

namespace {

using nlohmann::json;

/// Of a pitch such as "A4" or "F#3".
double Frequency(const std::string& pitch) {
  // The position of a letter is its semitone above C, with spaces for the black keys: E is at 4
  // and F at 5. A space would be found too, but ReadLine's words contain none.
  constexpr std::string_view kScale = "C D EF G A B";
  constexpr int kSemitoneOfA4 = 4 * 12 + 9;
  const bool isSharp = pitch.size() == 3 && pitch[1] == '#';
  // The length is checked first, so an empty pitch is refused before its characters are looked at.
  if (pitch.size() != (isSharp ? 3 : 2) || kScale.find(pitch[0]) == kScale.npos ||
      !std::isdigit(pitch.back())) {
    throw std::invalid_argument("\"" + pitch + "\" is not a pitch");
  }
  const int semitone = (pitch.back() - '0') * 12 + kScale.find(pitch[0]) + isSharp;
  // "F#3" is semitone 3 * 12 + 5 + 1 = 42, 15 below A4's 57, so it gives 440 * 2^(-15/12), about
  // 185 Hz.
  return 440 * std::exp2((semitone - kSemitoneOfA4) / 12.0);
}

/// Appends the notes of one line from `time` on, and returns the time at which it ends.
double ReadLine(const std::string& line, double beat, double time, std::vector<Note>& notes) {
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    if (word == "|") continue;
    const std::size_t colon = word.find(':');
    // With a beat of 0.5 s, "C4+E4:2" gives two notes of 1 s that start together.
    const double length = beat * (colon == word.npos ? 1 : std::stod(word.substr(colon + 1)));
    std::istringstream chord(word.substr(0, colon));
    for (std::string pitch; std::getline(chord, pitch, '+');) {
      if (pitch != "-") notes.push_back({time, length, Frequency(pitch)});
    }
    // Outside the chord's loop, so a chord counts once and a rest takes its time without adding a
    // note.
    time += length;
  }
  return time;
}

Sound ReadSound(const std::string& name, const json& entry, const json& instruments) {
  Sound sound{.name = name,
              .loop = entry.value("loop", false),
              .reverb = entry.value("reverb", 0.0),
              .peak = entry.at("peak")};
  const double beat = 60 / entry.at("tempo").get<double>();
  for (const json& part : entry.at("tracks")) {
    Track& track = sound.tracks.emplace_back();
    instruments.at(part.at("instrument").get<std::string>()).get_to(track.instrument);
    track.gain = part.value("gain", 1.0);
    double end = 0;
    // The lines of a track follow one another, but each track starts at 0, so the tracks sound
    // together.
    for (const json& line : part.at("notes")) end = ReadLine(line, beat, end, track.notes);
    sound.length = std::max(sound.length, end);
  }
  // Reached with zero when there are no tracks or their lines hold no words.
  if (!(sound.length > 0)) throw std::invalid_argument(name + " has no length");
  return sound;
}

}  // namespace

std::vector<Sound> ReadScore(const std::filesystem::path& file) {
  const json score = json::parse(std::ifstream(file));
  std::vector<Sound> sounds;
  // This JSON type sorts its keys, so the sounds come by name and not in the order of the file.
  for (const auto& [name, entry] : score.at("sounds").items()) {
    sounds.push_back(ReadSound(name, entry, score.at("instruments")));
  }
  return sounds;
}

}  // namespace sounds
