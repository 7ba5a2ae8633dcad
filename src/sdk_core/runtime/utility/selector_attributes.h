#pragma once

#include <string>
#include <vector>

namespace Halvex {

/// Has authoring tools offer a drop-down of choices for a text. It does nothing at run time.
struct SelectorAttribute {
  bool DisplayLabel = true;
  bool AllowEmpty = false;
  bool AllowManualInput = false;
  bool AllowSearch = true;
  bool SearchCaseSensitive = false;
  std::string EmptyLabel = "<Empty>";
  std::string UndefinedItemsWarning = "No items found";
};

/// The choices are one field of each element of a list in the configuration.
struct ConfigValueSelectorAttribute : SelectorAttribute {
  std::string Path;
  std::string FieldName;
};

struct AssetsResourceSelectorAttribute : ConfigValueSelectorAttribute {
  AssetsResourceSelectorAttribute()
      : ConfigValueSelectorAttribute{{}, "CoreAssets/resources", "identifier"} {}
};

struct AssetsResourceVariantSelectorAttribute : SelectorAttribute {
  std::vector<std::string> VariantNames;
};

}  // namespace Halvex
