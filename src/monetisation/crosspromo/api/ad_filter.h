#pragma once

#include <string>

namespace Halvex::CrossPromo {

struct AdFilterArgs {
  std::string bundleId;
  std::string numericId;
  std::string advertisingIdentifier;
  std::string idfv;
  std::string name;
};

class IAdFilter {
 public:
  virtual ~IAdFilter() = default;

  virtual void Initialize() {}
  virtual void Deinitialize() {}
  /// Whether the app may be promoted. Any thread.
  virtual bool CanShowAd(const AdFilterArgs& args) const = 0;
};

}  // namespace Halvex::CrossPromo
