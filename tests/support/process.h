#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

#include "support/temp_folder.h"

namespace support {

/// One of the project's own programs, running as a child process.
class Process {
 public:
  /// `program` is the name of a file beside the test program. It reads `input`, to its end.
  /// `environment` holds "NAME=value" entries to set and "NAME" entries to unset. It runs in
  /// `folder`, or in the test's own working folder.
  Process(const std::string& program, const std::vector<std::string>& arguments,
          const std::string& input = "", const std::vector<std::string>& environment = {},
          const std::filesystem::path& folder = {});
  ~Process() { Kill(); }

  /// The exit status, or minus the signal that ended it.
  int Wait();
  /// Gives it no chance to clean up.
  void Kill();

  /// What it has written so far.
  std::vector<std::string> OutputLines() const { return LinesOf("output"); }
  std::vector<std::string> ErrorLines() const { return LinesOf("errors"); }

 private:
  std::vector<std::string> LinesOf(const char* stream) const;

  TempFolder streams_;
  pid_t id_ = 0;
  std::optional<int> status_;
};

}  // namespace support
