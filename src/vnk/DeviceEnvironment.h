#pragma once
// The environment record the device profile is computed from: what the host reports about
// the device when the game starts.
#include <optional>
#include <string>

namespace engine {
class Environment;
}

namespace vnk {

struct DeviceEnvironment {
  // "iOS", "Android", "Linux", "Windows", "OSX", ...
  std::string osBrand;
  std::string osVersion;
  // The screen resolution in pixels; none when the host does not report it. On the desktop it
  // is the logical screen chosen on the command line.
  std::optional<int> horizontalResolution;
  std::optional<int> verticalResolution;
  // Folders; empty when the host reports none.
  std::string documentDirectory;
  std::string resourceDirectory;
  // Language and country codes ("en", "GB"); empty when unknown.
  std::string language;
  std::string country;
};

// The record of the engine's environment; a resolution of 0 counts as not reported.
DeviceEnvironment deviceEnvironmentOf(const engine::Environment& env);

}  // namespace vnk
