#pragma once

#include <string>

#include "engine/scene/component.h"

namespace Tenvora::Brevio {

/// Tells which other apps are on the device.
class WhitelistMechanism final : public engine::Component {
 public:
  /// The one that was last initialised, or null.
  static WhitelistMechanism* Instance();
  void Initialize();

  /// Whether any of the social network's apps is installed.
  bool IsFbInstalled() const;
  bool HasApp(const std::string& package) const;
};

}  // namespace Tenvora::Brevio
