#pragma once

#include <functional>
#include <string_view>

#include "app/options.h"

namespace app {

/// The main function of a program that runs the game: reads the options, answers --help with
/// `about`, and turns whatever stops `run` into one line and an exit status: 2 for a bad option or
/// file, 1 for anything else.
int RunProgram(int argc, char** argv, std::string_view about,
               const std::function<void(Options)>& run);

}  // namespace app
