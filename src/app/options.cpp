/*
 * Turns the command line into Options. Parse starts from Defaults, looks each name up in the
 * kOptions table and lets the setter found there check and store the value. Help prints from the
 * same table, so a new option needs a setter and a row, and no change to either function. The
 * setters report bad input by throwing, and a repeated option overwrites its earlier value.
 */
#include "app/options.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <random>

#include <fmt/format.h>

#include "engine/storage/paths.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

template <class T>
std::optional<T> ParseNumber(std::string_view text) {
  T value{};
  // The whole text must be consumed: "12" parses, while "12px", an empty text, a leading space or
  // a number too big for T gives none. For an unsigned T a minus sign is refused too.
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  return error == std::errc() && end == text.end() ? std::optional(value) : std::nullopt;
}

void SetDataDir(Options& options, std::string_view value) { options.engine.dataDir = value; }

void SetAssets(Options& options, std::string_view value) {
  // The overload with an error code doesn't throw, so a path that can't be examined gets the same
  // one-line message as a missing folder.
  std::error_code ignored;
  if (!fs::is_directory(value, ignored)) {
    throw std::runtime_error(fmt::format("--assets: there is no folder {}", value));
  }
  options.engine.assets = value;
}

void SetDevice(Options& options, std::string_view value) {
  options.device = desktop::DeviceProfile::Load(value);
}

void SetSeed(Options& options, std::string_view value) {
  const auto seed = ParseNumber<std::uint64_t>(value);
  if (!seed) throw std::runtime_error(fmt::format("--seed takes a whole number, not '{}'", value));
  options.engine.seed = *seed;
}

void SetSize(Options& options, std::string_view value) {
  // For "540x960" the cross is at 3, which leaves "540" and "960". A part that doesn't parse, or a
  // missing cross, counts as 0 and so falls below kSmallestSide: the one range check refuses bad
  // syntax as well as bad sizes.
  const size_t cross = value.find('x');
  const int width = ParseNumber<int>(value.substr(0, cross)).value_or(0);
  const int height =
      cross == value.npos ? 0 : ParseNumber<int>(value.substr(cross + 1)).value_or(0);
  if (std::min(width, height) < kSmallestSide || std::max(width, height) > kLargestSide) {
    throw std::runtime_error(fmt::format("--size takes WxH, each from {} to {}, not '{}'",
                                         kSmallestSide, kLargestSide, value));
  }
  options.engine.width = width;
  options.engine.height = height;
}

struct Option {
  std::string_view name;
  std::string_view value;
  std::string_view help;
  void (*apply)(Options&, std::string_view);
};

constexpr Option kOptions[] = {
    {"--data-dir", "DIR", "where progress is kept (default: $XDG_DATA_HOME/skeinora)", SetDataDir},
    {"--assets", "DIR", "the folder of levels, art and texts", SetAssets},
    {"--device", "FILE", "a JSON profile of the phone that the desktop stands in for", SetDevice},
    {"--seed", "N", "makes chance repeat from run to run", SetSeed},
    {"--size", "WxH", "the screen in pixels (default: 540x960)", SetSize},
};

/// A relative XDG_DATA_HOME or HOME is invalid and ignored, or progress would follow the working
/// folder. None when neither names a folder.
std::optional<fs::path> DataHome() {
  const auto absolute = [](const char* name) {
    const char* value = std::getenv(name);
    return value && fs::path(value).is_absolute() ? std::optional<fs::path>(value) : std::nullopt;
  };
  if (auto data = absolute("XDG_DATA_HOME")) return data;
  if (auto home = absolute("HOME")) return *home / ".local/share";
  return std::nullopt;
}

}  // namespace

Options Options::Defaults() {
  const std::optional<fs::path> dataHome = DataHome();
  // With HOME=/home/user and no usable XDG_DATA_HOME, progress goes to
  // /home/user/.local/share/skeinora. An empty path stands for no home, and Parse checks for it.
  return {.engine = {.assets = engine::Paths::DefaultAssets(),
                     .dataDir = dataHome ? *dataHome / "skeinora" : fs::path(),
                     .seed = std::random_device()()}};
}

Options Options::Parse(std::span<char* const> arguments) {
  Options options = Defaults();
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string_view name = *next++;
    // Returns at once, so --help works without a data folder and later arguments go unread.
    // Options before it have already been applied and may have thrown.
    if (name == "--help") return {.help = true};
    const auto* option = std::ranges::find(kOptions, name, &Option::name);
    if (option == std::end(kOptions)) {
      throw std::runtime_error(fmt::format("unknown option '{}'; see --help", name));
    }
    if (next == arguments.end() || **next == '\0') {
      throw std::runtime_error(fmt::format("{} needs its {}", name, option->value));
    }
    option->apply(options, *next++);
  }
  // Checked after the loop, as --data-dir may have filled a folder that the environment couldn't
  // give.
  if (options.engine.dataDir.empty()) {
    throw std::runtime_error(
        "neither XDG_DATA_HOME nor HOME names a folder for progress; "
        "give --data-dir DIR");
  }
  return options;
}

std::string Options::Help() {
  std::string text;
  for (const Option& option : kOptions) {
    // Name and value are joined first so that the padding covers both: "--size WxH" has 10
    // characters and gets 6 spaces.
    text +=
        fmt::format("  {:<16}{}\n", fmt::format("{} {}", option.name, option.value), option.help);
  }
  return text + fmt::format("  {:<16}shows this\n", "--help");
}

}  // namespace app
