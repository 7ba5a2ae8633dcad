/*
 * Reads one story file for each stage and files its timelines under the number of stages finished
 * when it plays. Signals marked as lasting add up from stage to stage, and later timelines send
 * them again at their start, so that the room catches up with earlier stories. Names of objects
 * and signals are checked against a vocabulary that the caller supplies.
 */
#include "content/room/stories.h"

#include <algorithm>

#include "content/services/localisation.h"
#include "engine/timeline/timeline_reader.h"
#include "gameplay/room/time_to_jump_signal.h"

namespace content {

using namespace engine;
using namespace game;

namespace {

using Speaker = SpeachData::SpeechPositon;

constexpr std::pair<std::string_view, Speaker> kSpeakers[] = {
    {"everyone", Speaker::Default},
    {"kid", Speaker::kid},
    {"mum", Speaker::female_new},
    {"dad", Speaker::male_new},
    {"dog", Speaker::Dog},
    {"cat", Speaker::Cat},
    {"mum_from_behind", Speaker::femaleBack}};

// A null result says that the entry is not a jump.
std::shared_ptr<SignalEmitter> ReadJump(const JsonAsset& entry) {
  if (!entry.Has("jumpTo")) return nullptr;
  auto jump = std::make_shared<TimeToJumpSignal>();
  jump->timeValue = entry["jumpTo"].AsFloat();
  return jump;
}

void AddSignal(TimelineAsset& timeline, std::string signal, float time) {
  auto marker = std::make_shared<SignalEmitter>();
  marker->signal = std::move(signal);
  marker->time = time;
  timeline.AddMarker(std::move(marker));
}

SpeachData ReadLine(const JsonAsset& json) {
  const std::string speaker = json["speaker"].AsString();
  for (const auto& [name, position] : kSpeakers) {
    if (name == speaker) return {.speechPosEnum = position, .speechCode = ReadTextKey(json["key"])};
  }
  // Fail throws, so no return is needed after it.
  json.Fail("there is no speaker \"" + speaker + "\"");
}

std::vector<Details> ReadStory(const JsonAsset& file, const TimelineVocabulary& vocabulary,
                               const std::vector<std::string>& lasting) {
  std::vector<Details> steps;
  size_t spoken = 0;
  for (const JsonAsset& json : file["steps"].Items()) {
    auto timeline = std::make_shared<TimelineAsset>(ReadTimeline(json, vocabulary));
    // Counted before the lasting signals go in, so only what the story itself writes calls for a
    // line.
    spoken += std::ranges::count(timeline->markers, "CheckForText", &SignalEmitter::signal);
    // Only the first step repeats them, as their effects hold through the rest.
    if (steps.empty()) {
      for (const std::string& signal : lasting) AddSignal(*timeline, signal, 0);
    }
    // At the very end, where no jump can pass it: a story always goes on.
    AddSignal(*timeline, "LoadNext", timeline->duration);
    steps.push_back({std::move(timeline)});
  }
  if (steps.empty()) file["steps"].Fail("a story needs a step");
  // Asks for as many lines as were counted: steps with two and one "CheckForText" need three. They
  // all go to the first step, whichever step speaks them.
  for (const JsonAsset& line : file["lines"].Items(spoken)) {
    steps.front().speechData.push_back(ReadLine(line));
  }
  steps.front().isSpeach = spoken > 0;
  return steps;
}

}  // namespace

Stories ReadStories(const std::vector<std::string>& files, std::set<std::string> objects,
                    std::set<std::string> signals) {
  const JsonAsset clips = JsonAsset::Load("room/clips.json");
  const TimelineVocabulary vocabulary{std::move(objects), std::move(signals), clips, ReadJump};
  const TimelineAsset home = ReadTimeline(clips["home"], vocabulary);

  // Full size from the start, because the loop does not fill the slots in order.
  Stories stories{std::vector<RoomDetails>(files.size()), std::vector<float>(files.size()),
                  std::make_shared<TimelineAsset>(ReadTimeline(clips["idle"], vocabulary))};
  std::vector<std::string> lasting;
  for (size_t stage = 0; stage < files.size(); ++stage) {
    // A copy, so that the added signals do not pile up in `home`.
    auto backdrop = std::make_shared<TimelineAsset>(home);
    for (const std::string& signal : lasting) AddSignal(*backdrop, signal, 0);
    stories.roomDetails[stage].challenge_timeline = std::move(backdrop);

    const JsonAsset file = JsonAsset::Load(files[stage]);
    // With three files, the stories go to slots 1, 2 and 0: after the last stage the count starts
    // again.
    const size_t finished = (stage + 1) % files.size();
    // This stage's own lasting signals are added further down, so its story does not begin with
    // its own outcome.
    stories.roomDetails[finished].details = ReadStory(file, vocabulary, lasting);
    stories.skipTimes[finished] = file["skipTo"].AsFloat();
    if (!file.Has("lasting")) continue;
    for (const JsonAsset& signal : file["lasting"].Items()) {
      // AddSignal does not check names, so a wrong one has to be caught here.
      if (!vocabulary.signals.contains(signal.AsString())) signal.Fail("there is no such signal");
      lasting.push_back(signal.AsString());
    }
  }
  return stories;
}

}  // namespace content
