#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace Tenvora::Brevio {

/// Tells which country the device is set to.
class DeviceRegionMechanism final : public engine::Component {
 public:
  /// Two letters, or "" when the country is not known.
  std::string GetDeviceLocalization() const;
  /// Takes either letter case; gives "" for a code that it doesn't know.
  static std::string ConvertISO3ToISO2(std::string_view code);
};

}  // namespace Tenvora::Brevio
