#pragma once

namespace content {

/// Puts each shader of assets/shaders/ together as the GPU will see it, one stage at a time, and
/// refuses one that can't work; then compiles them all, wherever GL can be had. Throws AssetError,
/// naming the file where the fault seems to lie.
void CheckShaderPrograms();

}  // namespace content
