/*
 * Turns one line of text into one action on a Session and one JSON object. RunCommand hands the
 * line to Answer, which takes the first word, finds it in kCommands and calls that entry's handler
 * with what remains. Handlers read their arguments before they touch the session, so a malformed
 * line changes nothing. Refusals travel as exceptions, which Answer turns into an "error" answer.
 */
#include "driver/commands.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "driver/player.h"
#include "engine/ui/inspection.h"

namespace driver {
namespace {

using Json = nlohmann::ordered_json;

// The carriage return counts as a blank, so lines that end in CRLF parse like any others.
constexpr std::string_view kBlanks = " \t\r";
constexpr double kLargestNumber = 1e6;
constexpr size_t kMostFingers = 10;

/// What follows a command's name.
class Arguments {
 public:
  // Keeps only a view, so the line must outlive this object and the words taken from it.
  explicit Arguments(std::string_view text) : rest_(text) {}

  bool AtEnd() const { return rest_.find_first_not_of(kBlanks) == rest_.npos; }

  std::string_view Word() {
    // With nothing but blanks left the search gives npos, which the minimum turns into the whole
    // length: the word is then empty, and no error.
    rest_.remove_prefix(std::min(rest_.find_first_not_of(kBlanks), rest_.size()));
    const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.remove_prefix(word.size());
    return word;
  }

  double Number() {
    const std::string_view word = Word();
    double value = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), value);
    // "12x" fails because parsing stops before the word's end, and a missing word fails as empty.
    // The negated comparison also refuses NaN, which from_chars accepts and for which <= is false.
    if (error != std::errc() || end != word.end() || !(std::abs(value) <= kLargestNumber)) {
      throw std::invalid_argument(fmt::format("expected a number, not '{}'", word));
    }
    return value;
  }

  // Braces evaluate from left to right, so X is read before Y.
  Point Position() { return {Number(), Number()}; }

  /// The rest of the line, blanks included.
  std::string_view Text() {
    if (rest_.ends_with('\r')) rest_.remove_suffix(1);
    // Word leaves the blank after the name in place, so a usable rest is that blank and at least
    // one character. Just the one blank is dropped: a second one belongs to the text.
    if (rest_.size() < 2) throw std::invalid_argument("something is missing after the command");
    return std::exchange(rest_, {}).substr(1);
  }

  void End() const {
    if (!AtEnd()) throw std::invalid_argument("too many arguments");
  }

 private:
  std::string_view rest_;
};

Json Done() { return {{"ok", true}}; }

Json Wait(Session& session, Arguments& arguments) {
  const double seconds = arguments.Number();
  arguments.End();
  if (seconds < 0) throw std::invalid_argument("time only runs forward");
  session.Wait(seconds);
  return Done();
}

Json Tap(Session& session, Arguments& arguments) {
  const Point at = arguments.Position();
  arguments.End();
  session.Tap(at);
  return Done();
}

Json Touch(Session& session, Arguments& arguments) {
  // An odd count of numbers throws in Position, as the last Y is an empty word. No pairs at all
  // leave the list empty, which lifts every finger.
  std::vector<Point> fingers;
  while (!arguments.AtEnd()) fingers.push_back(arguments.Position());
  if (fingers.size() > kMostFingers) throw std::invalid_argument("too many fingers");
  session.Touch(fingers);
  return Done();
}

Json Type(Session& session, Arguments& arguments) {
  session.Type(arguments.Text());
  return Done();
}

template <bool kPaused>
Json SetPaused(Session& session, Arguments&) {
  session.SetPaused(kPaused);
  return Done();
}

Json Shot(Session& session, Arguments& arguments) {
  session.Shot(arguments.Text());
  return Done();
}

Json Calls(Session& session, Arguments&) {
  return {{"calls", Json::parse(session.Phone().Journal().TakeJson())}};
}

Json ToJson(const SpoolView& spool) {
  Json colours = Json::array();
  // An empty slot becomes null, so the colours stay aligned with the slots.
  for (const std::string& colour : spool.colours)
    colours.push_back(colour.empty() ? Json() : Json(colour));
  return {{"slots", spool.slots},         {"colours", colours},          {"caged", spool.caged},
          {"tappable", spool.tappable},   {"selected", spool.selected},  {"locked", spool.locked},
          {"x", std::lround(spool.at.x)}, {"y", std::lround(spool.at.y)}};
}

Json Look(Session& session, Arguments&) {
  const View view = session.Look();
  Json buttons = Json::array();
  for (const ButtonView& button : view.buttons) {
    buttons.push_back({{"name", button.name},
                       {"screen", button.screen},
                       {"x", std::lround(button.at.x)},
                       {"y", std::lround(button.at.y)}});
  }
  Json spools = Json::array();
  for (const SpoolView& spool : view.spools) spools.push_back(ToJson(spool));
  // Taking the errors empties the session's list, so each is reported by one look only.
  return {{"scene", view.scene},   {"state", view.state},     {"sewing", view.sewing},
          {"moving", view.moving}, {"screens", view.screens}, {"buttons", buttons},
          {"texts", view.texts},   {"spools", spools},        {"errors", session.TakeErrors()}};
}

Json Layout(Session&, Arguments&) { return {{"problems", engine::LayoutProblems()}}; }

Json Press(Session& session, Arguments& arguments) {
  const std::string_view name = arguments.Text();
  // Player::Press would wait a minute of game time for a button that isn't there; this refuses at
  // once.
  if (!session.Look().Button(name)) {
    throw std::invalid_argument(fmt::format("no button '{}' can be reached", name));
  }
  Player(session).Press(name);
  return Done();
}

template <void (Player::*kAction)()>
Json Play(Session& session, Arguments&) {
  (Player(session).*kAction)();
  return Done();
}

struct Command {
  std::string_view name;
  // Not just for the help: Answer refuses arguments when this is empty, which is why some handlers
  // ignore theirs.
  std::string_view arguments;
  std::string_view help;
  Json (*run)(Session&, Arguments&);
};

constexpr Command kCommands[] = {
    {"wait", "SECONDS", "runs frames of 1/30 s as fast as it can, drawing nothing", Wait},
    {"tap", "X Y", "one frame pressed, one frame released", Tap},
    {"touch", "[X Y]...", "these fingers are down now (none: all lifted); runs one frame", Touch},
    {"type", "TEXT", "types into the focused field", Type},
    {"pause", "", "sends the app to the background", SetPaused<true>},
    {"resume", "", "brings it back", SetPaused<false>},
    {"shot", "FILE", "draws the current frame into a PNG", Shot},
    {"calls", "", "what reached the phone's stand-ins since last asked", Calls},
    {"look", "", "what a player would see, and the exceptions since the last look", Look},
    {"layout", "",
     "the texts and buttons that are clipped, too small, off screen or off their panel", Layout},
    {"press", "BUTTON", "taps a button by its name, and waits for its click effect", Press},
    {"enter", "", "waits for the game to open, accepting the privacy popup",
     Play<&Player::EnterGame>},
    {"solve", "", "sorts the level by taps", Play<&Player::SolveLevel>},
    {"sew", "", "holds each wool ball until it is used up", Play<&Player::SewAll>},
    {"story", "", "taps through a story until the home screen opens", Play<&Player::WatchStory>},
};

Json Answer(Session& session, std::string_view line) {
  // What a handler did before it threw stays done; the answer then tells only of the failure.
  try {
    Arguments arguments(line);
    const std::string_view name = arguments.Word();
    const auto* command = std::ranges::find(kCommands, name, &Command::name);
    if (command == std::end(kCommands))
      return {{"error", fmt::format("unknown command '{}'", name)}};
    if (command->arguments.empty()) arguments.End();
    return command->run(session, arguments);
  } catch (const std::exception& error) {
    return {{"error", error.what()}};
  }
}

}  // namespace

std::string RunCommand(Session& session, std::string_view line) {
  // Invalid UTF-8, say from an echoed command name, is replaced here: by default dump would throw,
  // and this call is outside Answer's try. No indent keeps the answer on one line.
  return Answer(session, line).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string CommandHelp() {
  std::string text;
  for (const Command& command : kCommands) {
    text += fmt::format("  {:<16}{}\n", fmt::format("{} {}", command.name, command.arguments),
                        command.help);
  }
  return text;
}

}  // namespace driver
