#pragma once

#include <string>
#include <vector>

#include "harness/game_test.h"
#include "monetisation/game_glue/bvsdk_manager.h"

namespace game {

class GlueTest : public harness::GameTest {
 protected:
  /// Long enough for a fetch to be answered and its values to be read.
  static constexpr double kUntilValuesAreRead = 1.5;

  static BVSDKManager& Manager() { return *BVSDKManager::INSTANCE(); }

  /// The calls since this was last asked that mention the text, as "Class.call[args]".
  std::vector<std::string> TakeCalls(std::string_view mentioning = "") {
    std::vector<std::string> calls;
    for (const auto& [target, call, args] : session->Phone().Journal().Take()) {
      const std::string line = target.substr(target.rfind('.') + 1) + "." + call + args;
      if (line.find(mentioning) != std::string::npos) calls.push_back(line);
    }
    return calls;
  }
};

}  // namespace game
