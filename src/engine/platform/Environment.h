#pragma once
// What the engine knows of the device: OS, screen, folders, language.
#include <filesystem>
#include <string>

namespace engine {

// Names of operating-system brands as the environment reports them.
inline constexpr const char* kOsIos = "iOS";
inline constexpr const char* kOsAndroid = "Android";
inline constexpr const char* kOsLinux = "Linux";

// The environment record. On the desktop the resolution is the chosen logical screen.
class Environment {
public:
  // An environment with nothing reported (empty texts, zero resolution).
  Environment() = default;

  // The environment of this machine: the OS the engine runs on, the resolution given (0 when none),
  // the resource folder given, the per-user data folder for appName, and the language from the locale.
  static Environment detect(const std::string& appName, const std::filesystem::path& resourceDir,
                            int horizontalResolution = 1024, int verticalResolution = 768);

  // OS brand ("iOS", "Android", "Linux", ...).
  const std::string& osBrand() const { return osBrand_; }
  // OS version text ("" when unknown).
  const std::string& osVersion() const { return osVersion_; }
  // Horizontal screen resolution in pixels (0 when not reported).
  int horizontalResolution() const { return hres_; }
  // Vertical screen resolution in pixels (0 when not reported).
  int verticalResolution() const { return vres_; }
  // The folder the game's resources are read from.
  const std::filesystem::path& resourceDirectory() const { return resourceDir_; }
  // The per-user data folder (empty when the platform reports none).
  const std::filesystem::path& documentDirectory() const { return documentsDir_; }
  // Two-letter language code as reported, such as "en" ("" when none).
  const std::string& languageCode() const { return language_; }
  // Two-letter country code as reported, such as "GB" ("" when none).
  const std::string& countryCode() const { return country_; }

  // Setters, used by the command line and by tests.
  void setOsBrand(std::string v) { osBrand_ = std::move(v); }
  void setOsVersion(std::string v) { osVersion_ = std::move(v); }
  void setResolution(int horizontal, int vertical) {
    hres_ = horizontal;
    vres_ = vertical;
  }
  void setResourceDirectory(std::filesystem::path p) { resourceDir_ = std::move(p); }
  void setDocumentDirectory(std::filesystem::path p) { documentsDir_ = std::move(p); }
  void setLanguageCode(std::string v) { language_ = std::move(v); }
  void setCountryCode(std::string v) { country_ = std::move(v); }

  // Splits a locale text such as "en_GB.UTF-8" into language "en" and country "GB".
  void setLocale(const std::string& locale);

  // The resource folder joined with a relative path.
  std::filesystem::path resourcePath(const std::string& relative) const { return resourceDir_ / relative; }
  // The documents folder joined with a file name; the working folder when none is reported.
  std::filesystem::path documentPath(const std::string& name) const;

private:
  std::string osBrand_;
  std::string osVersion_;
  int hres_ = 0;
  int vres_ = 0;
  std::filesystem::path resourceDir_;
  std::filesystem::path documentsDir_;
  std::string language_;
  std::string country_;
};

}  // namespace engine
