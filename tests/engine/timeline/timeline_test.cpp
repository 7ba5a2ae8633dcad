/*
 * Plays timelines read from JSON and checks the poses, signals and errors that result. The fixture
 * supplies the vocabulary of objects, signals and clips that the reader checks a text against, and
 * a receiver that lists the signals it hears. Tests either jump the director to a time and look at
 * the pose, or run frames and compare what was heard.
 */
#include "engine/core/asset_error.h"
#include "engine/timeline/director.h"
#include "engine/timeline/timeline_reader.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Names in braces are parameters of a clip. "rise_late" hands its own actor on to "rise", so "dog"
// becomes "dog_hat" two levels down, while "{by}" is replaced by a whole vector. "endless"
// contains itself and serves as a fault.
constexpr char kClips[] = R"({
  "rise": [{"position": "{who}_hat", "add": true, "keys": [[0], [1, "{by}", "Linear"]]}],
  "rise_late": [{"clip": "rise", "at": 1, "who": "{actor}", "by": [0, 2, 0]}],
  "endless": [{"clip": "endless"}]})";

// The dog's x equals the time in seconds, which lets a position be read as a time. Signal "a" has
// no time and so comes at 0, and "c" is listed before "b" to show that time decides the order.
constexpr char kSlide[] = R"([
  {"position": "dog", "keys": [[0, 0], [3, [3, 0, 0], "Linear"]]},
  {"signal": "a"}, {"signal": "c", "at": 3}, {"signal": "b", "at": 1}])";

class TimelineTest : public support::EngineTest {
 protected:
  TimelineTest() {
    for (const std::string& name : vocabulary.signals) {
      receiver.reactions[name] = [this, name] {
        heard.push_back(name);
        // The signal is noted before the action runs, so "b" is in the list even when the action
        // replaces the timeline.
        if (name == "b" && onB) onB();
      };
    }
  }

  std::shared_ptr<const TimelineAsset> Read(std::string_view text) const {
    return std::make_shared<TimelineAsset>(
        ReadTimeline(JsonAsset::Parse(text, "story.json"), vocabulary));
  }
  float DogX() const { return dog.LocalPosition().x; }

  TimelineVocabulary vocabulary{
      {"dog", "dog_hat"}, {"a", "b", "c"}, JsonAsset::Parse(kClips, "clips.json")};
  // The order of these members matters, as each object is created from one above it.
  GameObject& stage = GameObject::Create("stage");
  GameObject& dog = stage.AddChild("dog");
  GameObject& hat = dog.AddChild("dog_hat", {0, 5, 0});
  Director& director = stage.Add<Director>();
  SignalReceiver& receiver = stage.Add<SignalReceiver>();
  std::vector<std::string> heard;
  Action onB;
};

TEST_F(TimelineTest, TracksEaseFromWhereTheObjectIsAndBuildOnOneAnother) {
  dog.SetLocalEulerAngles({0, -20, 0});
  director.Play(Read(R"([
    {"position": "dog_hat", "keys": [[0], [1, [0, 9, 0], "InQuad"]]},
    {"clip": "rise_late", "at": 1, "actor": "dog"},
    {"rotation": "dog", "keys": [[0], [1, [0, 40, 0], "Linear"]]}])"));
  // A key without a value starts from where the object is, here a height of 5. At 0.5 s InQuad has
  // covered a quarter of the way to 9, which gives 6. The clip starts at 1 + 1 = 2 s and adds 2
  // within a second: 10 at 2.5 s, then 11 for good.
  for (const auto& [time, height] : {std::pair{0.0f, 5}, {0.5f, 6}, {2, 9}, {2.5f, 10}, {7, 11}}) {
    director.SetTime(time);
    EXPECT_NEAR(hat.LocalPosition().y, height, 1e-4) << time;
  }
  director.SetTime(0.5f);
  // Halfway from -20 to 40. Had the start been taken as 340, this would be 190.
  EXPECT_NEAR(dog.LocalEulerAngles().y, 10, 1e-2);
}

TEST_F(TimelineTest, AnObjectIsActiveOnlyInsideItsSpans) {
  director.Play(Read(R"([{"active": "dog", "from": 1, "to": 2}, {"active": "dog", "from": 3}])"));
  // A span includes its start but not its end, and one without "to" stays open.
  for (const auto& [time, active] : {std::pair{0, false}, {1, true}, {2, false}, {3, true}}) {
    director.SetTime(time);
    EXPECT_EQ(dog.ActiveSelf(), active) << time;
  }
}

TEST_F(TimelineTest, WrapModesDecideWhatFollowsTheEnd) {
  const struct {
    WrapMode mode;
    float x;
    bool playing;
    std::vector<std::string> heard;
  } cases[] = {{WrapMode::Hold, 3, true, {"a", "b", "c"}},
               {WrapMode::None, 3, false, {"a", "b", "c"}},
               {WrapMode::Loop, 1.5f, true, {"a", "b", "c", "a", "b"}}};
  for (const auto& expected : cases) {
    heard.clear();
    director.wrapMode = expected.mode;
    director.Play(Read(kSlide));
    RunSeconds(4.5f);
    EXPECT_NEAR(DogX(), expected.x, 1e-3);
    EXPECT_EQ(director.IsPlaying(), expected.playing);
    EXPECT_EQ(heard, expected.heard);
  }
}

TEST_F(TimelineTest, AJumpSkipsTheMarkersBetweenAndSendsThoseItLandsOn) {
  director.wrapMode = WrapMode::Hold;
  director.Play(Read(kSlide));
  director.SetTime(3);
  // Several frames, to show that "c" is not sent again while the director holds the end.
  RunFrames(5);
  EXPECT_THAT(heard, ElementsAre("a", "c"));

  director.SetTime(1);
  RunFrames();
  EXPECT_THAT(heard, ElementsAre("a", "c", "b"));
}

TEST_F(TimelineTest, AReceiverCanPauseAndAJumpDoesNotResume) {
  onB = [&] { director.Pause(); };
  director.Play(Read(kSlide));
  RunSeconds(5);
  EXPECT_NEAR(DogX(), 1, 1e-3);

  director.SetTime(2);
  RunSeconds(5);
  EXPECT_NEAR(DogX(), 2, 1e-3);

  director.Resume();
  RunSeconds(1);
  // Resuming at 2 s passes "c" at 3 but does not repeat "b".
  EXPECT_THAT(heard, ElementsAre("a", "b", "c"));
}

TEST_F(TimelineTest, AReceiverCanPlayAnotherTimelineFromTheLastFrame) {
  onB = [&] { director.Play(Read(R"([{"position": "dog", "keys": [[0], [2, 0, "Linear"]]}])")); };
  // Both signals share the last moment. Once "b" has started another timeline, "c" belongs to one
  // that is no longer playing and is dropped.
  director.Play(Read(R"([{"position": "dog", "keys": [[0], [1, 4]]},
                         {"signal": "b", "at": 1}, {"signal": "c", "at": 1}])"));
  RunSeconds(2);
  // The new timeline starts from the 4 that the old one ended on, so after one of its two seconds
  // x is 2.
  EXPECT_NEAR(DogX(), 2, 1e-3);
  EXPECT_THAT(heard, ElementsAre("b"));
}

TEST_F(TimelineTest, AFaultIsRefusedWithItsFileAndReason) {
  // The file named is the one holding the mistake: a bad name given to a clip is the story's
  // fault, a clip that plays itself is the clip file's.
  const std::array<const char*, 3> cases[] = {
      {R"([{"scale": "cat", "keys": [[0]]}])", "story.json", "no object \"cat\""},
      {R"([{"scale": "dog", "keys": []}])", "story.json", "no keys"},
      {R"([{"scale": "dog", "keys": [[1], [0]]}])", "story.json", "out of order"},
      {R"([{"scale": "dog", "keys": [[0, 1, "Wobbly"]]}])", "story.json", "no easing"},
      {R"([{"signal": "z"}])", "story.json", "no signal \"z\""},
      {R"([{"signal": "a", "at": -1}])", "story.json", "should be a time"},
      {R"([{"active": "dog", "from": 2, "to": 1}])", "story.json", "ends before"},
      {R"([{"colour": "dog"}])", "story.json", "not a track"},
      {R"([{"clip": "fall"}])", "story.json", "no clip \"fall\""},
      {R"([{"clip": "rise", "who": "dog"}])", "story.json", "by"},
      {R"([{"clip": "rise_late", "actor": "cat"}])", "story.json", "no object \"cat_hat\""},
      {R"([{"clip": "endless"}])", "clips.json", "plays itself"}};
  for (const auto& [text, file, fault] : cases) {
    EXPECT_THAT([&] { Read(text); },
                testing::ThrowsMessage<AssetError>(AllOf(HasSubstr(file), HasSubstr(fault))))
        << text;
  }
}

}  // namespace
}  // namespace engine
