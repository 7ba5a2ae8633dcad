/*
 * Sorts the arguments into option values and operands in one pass, then checks the operand count.
 * It never exits by itself: --help or the first problem sets the exit status and ends the reading,
 * so what is stored by then may be incomplete.
 */
#include "engine/core/command_line.h"

#include <algorithm>
#include <filesystem>

#include <fmt/format.h>

namespace engine {

CommandLine::CommandLine(int argc, char** argv, std::string_view usage,
                         std::initializer_list<std::string_view> options,
                         std::size_t fewestOperands, std::size_t mostOperands)
    : program_(std::filesystem::path(argc > 0 ? argv[0] : "").filename()) {
  // With an argc of 0 this gives an empty list, not a range that begins past its end.
  const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
  // Looked for first, so it wins over any error, even where it stands as an option's value.
  if (std::ranges::find(arguments, "--help") != arguments.end()) {
    fmt::print("{}", usage);
    exitStatus_ = 0;
    return;
  }
  for (auto next = arguments.begin(); next != arguments.end(); ++next) {
    if (!next->starts_with("--")) {
      operands_.emplace_back(*next);
    } else if (std::ranges::find(options, *next) == options.end()) {
      Refuse(fmt::format("unknown option '{}'", *next));
      return;
    } else if (next + 1 == arguments.end()) {
      Refuse(fmt::format("{} needs a value", *next));
      return;
    } else {
      // The value is taken whatever it looks like, even with leading dashes. Keys keep their
      // dashes, so Value must be asked for "--name".
      values_.insert_or_assign(std::string(*next), std::string(*(next + 1)));
      ++next;
    }
  }
  if (operands_.size() < fewestOperands || operands_.size() > mostOperands) {
    // Bounds of 1 and 1 give "1", 1 and kAnyNumber give "1 or more", and 1 and 3 give "1 to 3".
    const std::string wanted = fewestOperands == mostOperands ? fmt::format("{}", fewestOperands)
                               : mostOperands == kAnyNumber
                                   ? fmt::format("{} or more", fewestOperands)
                                   : fmt::format("{} to {}", fewestOperands, mostOperands);
    const bool justOne = fewestOperands == 1 && mostOperands == 1;
    Refuse(
        fmt::format("takes {} argument{}, not {}", wanted, justOne ? "" : "s", operands_.size()));
  }
}

std::optional<std::string> CommandLine::Value(std::string_view option) const {
  const auto found = values_.find(option);
  return found == values_.end() ? std::nullopt : std::optional(found->second);
}

void CommandLine::Refuse(const std::string& problem) {
  fmt::print(stderr, "{}: {}; see --help\n", program_, problem);
  exitStatus_ = kBadUsage;
}

}  // namespace engine
