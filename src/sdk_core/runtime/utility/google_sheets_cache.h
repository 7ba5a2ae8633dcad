#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace Halvex {

/// What authoring tools remember of the spreadsheet that a configuration node is filled from.
struct GoogleSheetsCache {
  /// The guid of the first sheet named `preferredSheet`, or "".
  std::string PreferredSheetGuid() const {
    const size_t index = std::ranges::find(sheetsNames, preferredSheet) - sheetsNames.begin();
    return index < std::min(sheetsNames.size(), sheetsGuids.size()) ? sheetsGuids[index] : "";
  }

  std::string url;
  std::vector<std::string> sheetsNames;
  /// In the order of the names.
  std::vector<std::string> sheetsGuids;
  std::string preferredSheet;
};

}  // namespace Halvex
