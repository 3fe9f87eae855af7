/*
 * Fills a record of the machine from SDL, uname and environment variables, then answers paths and
 * language from it. detect builds a fresh record on each call, and setLocale can later replace the
 * language and country alone. Facts that cannot be found stay empty instead of failing the whole
 * record.
 */
#include "engine/platform/Environment.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <cstdlib>

namespace engine {

namespace {

std::string envText(const char* name) {
  // getenv answers null for an unset name, and a std::string must not be built from null. Unset
  // and empty therefore look alike to callers.
  const char* v = std::getenv(name);
  return v ? std::string(v) : std::string();
}

// The per-user data folder: $XDG_DATA_HOME/<app>, else ~/.local/share/<app>; empty without a home.
std::filesystem::path userDataFolder(const std::string& appName) {
  std::string base = envText("XDG_DATA_HOME");
  if (!base.empty()) return std::filesystem::path(base) / appName;
  std::string home = envText("HOME");
  if (home.empty()) return {};
  return std::filesystem::path(home) / ".local" / "share" / appName;
}

}  // namespace

Environment Environment::detect(const std::string& appName, const std::filesystem::path& resourceDir,
                                int horizontalResolution, int verticalResolution) {
  Environment env;
  env.osBrand_ = SDL_GetPlatform();
  utsname info{};
  if (uname(&info) == 0) env.osVersion_ = info.release;
  env.setResolution(horizontalResolution, verticalResolution);
  env.resourceDir_ = resourceDir;
  env.documentsDir_ = userDataFolder(appName);
  // The first non-empty variable decides, even when it is "C", which setLocale turns into no
  // language.
  std::string locale = envText("LC_ALL");
  if (locale.empty()) locale = envText("LC_MESSAGES");
  if (locale.empty()) locale = envText("LANG");
  env.setLocale(locale);
  return env;
}

void Environment::setLocale(const std::string& locale) {
  // Cleared first, so that the early return below leaves nothing of an earlier locale.
  language_.clear();
  country_.clear();
  std::string text = locale.substr(0, locale.find_first_of(".@"));
  if (text.empty() || text == "C" || text == "POSIX") return;
  const auto sep = text.find_first_of("_-");
  // Without a separator sep is npos: "eo" becomes the language whole and the country stays empty.
  language_ = text.substr(0, sep);
  if (sep != std::string::npos) country_ = text.substr(sep + 1);
}

std::filesystem::path Environment::documentPath(const std::string& name) const {
  if (documentsDir_.empty()) return std::filesystem::path(name);
  return documentsDir_ / name;
}

}  // namespace engine
