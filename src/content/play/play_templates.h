#pragma once

namespace content {

/// Registers the templates of classic and of challenge play.
void RegisterPlayTemplates();

}  // namespace content
