#pragma once

#include <string>
#include <string_view>

#include "driver/session.h"

namespace driver {

/// Runs one command line and returns its answer: one JSON object, with "error" if it was refused.
std::string RunCommand(Session& session, std::string_view line);

/// The lines of --help that describe the commands.
std::string CommandHelp();

}  // namespace driver
