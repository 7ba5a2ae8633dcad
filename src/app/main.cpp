#include "app/game.h"
#include "app/program.h"
#include "desktop/window/window.h"
#include "engine/audio/audio_device.h"

namespace {

constexpr char kAbout[] =
    "Sort the threads, sew the picture, furnish the room.\n"
    "The mouse is a finger. Hold Ctrl for two fingers, Shift for three, or both for four.\n";

void Play(app::Options options) {
  options.engine.headless = false;
  desktop::Window window("Skeinora", options.engine.width, options.engine.height);
  app::Game game(options);
  engine::AudioDevice::Open();
  window.Run(game.Engine());
}

}  // namespace

int main(int argc, char** argv) { return app::RunProgram(argc, argv, kAbout, Play); }
