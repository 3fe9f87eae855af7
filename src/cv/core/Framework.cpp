/*
 * Builds the framework's services over the engine objects passed in; members are constructed in
 * their declared order, so an initializer here may use only what the class declares above it.
 */
#include "cv/core/Framework.h"

#include <utility>

#include "cv/manager/TouchProcessor.h"
#include "engine/core/Clock.h"
#include "engine/platform/Environment.h"

namespace cv {

namespace {
std::filesystem::path resourceFolder(const engine::Environment* env, std::filesystem::path given) {
  // A folder given by the caller wins; without one and without an environment the path stays
  // empty.
  if (!given.empty()) return given;
  return env ? env->resourceDirectory() : std::filesystem::path{};
}
}  // namespace

Framework::Framework(engine::ActionTree& actions, ViewMetrics viewMetrics, engine::Random& random,
                     const engine::Environment* environment, const engine::Log* log, std::filesystem::path resourceDir,
                     FrameworkLinks links)
    : actions_(&actions),
      viewMetrics_(std::move(viewMetrics)),
      random_(&random),
      environment_(environment),
      logger(log),
      executors(actions),
      application(environment, logger),
      resourceManager(resourceFolder(environment, std::move(resourceDir))),
      textureManager(resourceManager),
      fontManager(resourceManager, viewMetrics_.assetSuffix, &textureManager),
      touchProcessorFactory(TouchProcessor::factory()),
      clock(links.clock),
      buttonSound(std::move(links.buttonSound)) {
  // The scene manager is built by its initializer in the class, which cannot see the links.
  sceneManager.setRenderTarget(links.renderTarget);
}

long Framework::clockSecond() const { return engine::wholeSecond(clock); }

}  // namespace cv
