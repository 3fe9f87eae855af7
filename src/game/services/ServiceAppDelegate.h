#pragma once
// What the service wrappers need of the app delegate: the game's title and web page, the store
// page of the running edition, and opening outside links. The app delegate answers these.
#include <string>

namespace game {

class ServiceAppDelegate {
public:
  virtual ~ServiceAppDelegate() = default;

  // The game's title as players see it ("Brindlewick").
  virtual std::string name() const = 0;
  // The game's page on the maker's web site: the link of every social post.
  virtual std::string appUrl() const = 0;
  // The store page of the running platform, store and edition; empty where there is none.
  virtual std::string getAppStoreUrl() const = 0;
  // Whether this is the first run (never changed in this game).
  virtual bool isFirstRun() const = 0;
  // Opens an outside link; true when it opened.
  virtual bool openUrl(const std::string& url) = 0;
  // Opens the running edition's rating page; true when it opened.
  virtual bool openRateAppPage() = 0;
};

}  // namespace game
