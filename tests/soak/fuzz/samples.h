#pragma once

#include <string>
#include <string_view>

namespace soak {

/// The shipped configuration, with the settings that it leaves at their defaults filled in.
std::string FullConfig();

/// An answer of the cross-promotion server with an app for every unit. All its addresses are below
/// `server`: /page, /picture, /video, /click and /seen.
std::string QueueAnswer(std::string_view server);

}  // namespace soak
