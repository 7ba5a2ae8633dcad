#include <cstdlib>

#include <gmock/gmock.h>

int main(int argc, char** argv) {
  // Tests never use the developer's display or loudspeakers.
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::InitGoogleMock(&argc, argv);
  return RUN_ALL_TESTS();
}
