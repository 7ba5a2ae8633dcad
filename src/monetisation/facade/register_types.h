#pragma once

namespace Tenvora::Brevio {

/// Adds the ad layer's types to the SDK's registry.
void RegisterTypes();

}  // namespace Tenvora::Brevio
