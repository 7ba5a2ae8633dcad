/*
 * Hands the command line to RunProgram, which calls the lambda once the options are read, but not
 * for --help.
 */
#include "app/play.h"
#include "app/program.h"

int main(int argc, char** argv) {
  constexpr char kAbout[] =
      "Sort the threads, sew the picture, furnish the room.\n"
      "The mouse is a finger. Hold Ctrl for two fingers, Shift for three, or both for four.\n";
  return app::RunProgram(argc, argv, kAbout,
                         [](const app::Options& options) { app::Play(options); });
}
