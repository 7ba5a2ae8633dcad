#pragma once

#include <string>

namespace Halvex::Diagnostics {

/// A stopwatch for each key, which logs what it measured. Main thread only.
class Performance {
 public:
  /// A key that is being measured keeps its first start.
  static void StartExecution(const std::string& key);
  static void EndExecution(const std::string& key);
};

}  // namespace Halvex::Diagnostics
