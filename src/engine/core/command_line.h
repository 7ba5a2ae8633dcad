#pragma once

#include <cstddef>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A tool's command line, read as all of ours read theirs: options of the form `--name VALUE`
/// anywhere, and operands. `--help` prints the usage on standard output; an unknown option, an
/// option without its value or a wrong count of operands gets one line on standard error. After
/// either the program should end at once with `ExitStatus()`, before it reads or writes a file.
class CommandLine {
 public:
  static constexpr std::size_t kAnyNumber = std::numeric_limits<std::size_t>::max();
  /// The status of a command line that the program can't follow.
  static constexpr int kBadUsage = 2;

  /// `usage` is the whole text of --help. `options` are the names that take a value.
  CommandLine(int argc, char** argv, std::string_view usage,
              std::initializer_list<std::string_view> options, std::size_t fewestOperands,
              std::size_t mostOperands);

  /// Set when the program has nothing more to do.
  std::optional<int> ExitStatus() const { return exitStatus_; }
  /// The value of an option, if it was given; the last one counts.
  std::optional<std::string> Value(std::string_view option) const;
  const std::vector<std::string>& Operands() const { return operands_; }

 private:
  /// One line on standard error, after the program's name.
  void Refuse(const std::string& problem);

  std::string program_;
  std::map<std::string, std::string, std::less<>> values_;
  std::vector<std::string> operands_;
  std::optional<int> exitStatus_;
};

}  // namespace engine
