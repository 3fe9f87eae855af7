#pragma once
// Device profiles for tests: the maker's library's view of a screen of a chosen size. Header-only,
// for the test folders whose libraries reach the maker's library.
#include <optional>

#include "vnk/VNK.h"

namespace testenv {

// The profile of a device of the OS brand ("iOS", "Android", "Linux", ...) and screen size, as
// computed at start-up with no asset band override and not a desktop build.
inline vnk::VNK deviceProfile(const char* osBrand, int width, int height,
                              vnk::Orientation orientation = vnk::Orientation::Landscape) {
  vnk::DeviceEnvironment env;
  env.osBrand = osBrand;
  env.horizontalResolution = width;
  env.verticalResolution = height;
  return vnk::VNK::compute(env, std::nullopt, false, orientation);
}

// A device profile of an iOS screen of the given size (1024x768: global scale 1; 2048x1536 or
// 960x640: global scale 0.5; 480x320 shows "@1x" art).
inline vnk::VNK iosProfile(int width, int height) { return deviceProfile("iOS", width, height); }

}  // namespace testenv
