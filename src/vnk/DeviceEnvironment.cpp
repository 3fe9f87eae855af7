/*
 * Copies the host's report into a plain record, so that the profile code needs no engine types.
 * Folder paths become strings here.
 */
#include "vnk/DeviceEnvironment.h"

#include "engine/platform/Environment.h"

namespace vnk {

DeviceEnvironment deviceEnvironmentOf(const engine::Environment& env) {
  DeviceEnvironment d;
  d.osBrand = env.osBrand();
  d.osVersion = env.osVersion();
  // The optional stays empty for zero or a negative value, so readers can tell an unreported size
  // from a real one.
  if (env.horizontalResolution() > 0) d.horizontalResolution = env.horizontalResolution();
  if (env.verticalResolution() > 0) d.verticalResolution = env.verticalResolution();
  d.documentDirectory = env.documentDirectory().string();
  d.resourceDirectory = env.resourceDirectory().string();
  d.language = env.languageCode();
  d.country = env.countryCode();
  return d;
}

}  // namespace vnk
