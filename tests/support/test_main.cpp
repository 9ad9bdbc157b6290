// The main of every test suite. The build's programs and data are found, and
// SDL stays off screen and silent, unless the caller's environment says
// otherwise: CTest cannot give a discovered test more than one variable.

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  setenv("JADEFLIP_BIN", JADEFLIP_TEST_BIN, 0);
  setenv("JADEFLIP_GAMEDATA", JADEFLIP_TEST_GAMEDATA, 0);
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
