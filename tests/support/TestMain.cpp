#include <SDL.h>
#include <gtest/gtest.h>

#include "support/TestEnv.h"

namespace {

// Keeps SDL video and its GL library loaded for the whole test run. Each window loads and unloads
// the GL driver by reference count; once unloaded, the driver's own never-freed allocations show
// up as leaks from an unknown module that no suppression can name. Held once here, the driver
// stays loaded until exit, so the project's suppressions of driver modules match its frames.
class GlDriverKeeper : public ::testing::Environment {
public:
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) SDL_GL_LoadLibrary(nullptr);
  }
};

}  // namespace

int main(int argc, char** argv) {
  testenv::useHeadlessDrivers();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new GlDriverKeeper);
  return RUN_ALL_TESTS();
}
