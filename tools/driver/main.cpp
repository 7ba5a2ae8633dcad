/*
 * Answers commands from standard input one by one until it ends, all on one Session, so each
 * command acts on the state that the last one left.
 */
#include <cstdio>
#include <iostream>

#include <fmt/format.h>
#include <unistd.h>

#include "app/program.h"
#include "driver/commands.h"

namespace {

void Drive(const app::Options& options) {
  // Standard output carries answers alone: whatever the game prints there joins the log.
  std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
  dup2(STDERR_FILENO, STDOUT_FILENO);

  driver::Session session(options);
  for (std::string line; std::getline(std::cin, line);) {
    fmt::print(answers, "{}\n", driver::RunCommand(session, line));
    // A pipe is buffered in full, so without this a caller would wait for its answer.
    std::fflush(answers);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string about =
      "The whole game, with no window and a simulated clock. It reads one command a line and "
      "answers\n"
      "each with one line of JSON. Positions are pixels from the top left.\n\nCommands:\n" +
      driver::CommandHelp();
  return app::RunProgram(argc, argv, about, Drive);
}
