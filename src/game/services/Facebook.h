#pragma once
// `facebook`: the social network. Logs the player in, learns and requests the permission to
// publish, posts to the feed (silently through the graph on iOS, through the network's dialog on
// Android), and opens the fan pages. Results come back only through the bridge's events; each
// request's callback runs at most once. Android payloads are JSON text: one that does not parse
// counts as no payload.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "game/services/ServiceAppDelegate.h"
#include "game/services/ServiceSettings.h"
#include "game/services/bridge/FacebookBridge.h"
#include "vnk/VNK.h"
#include "vnk/data/GameData.h"
#include "vnk/data/GameState.h"

namespace game {

class Facebook {
public:
  using Callback = std::function<void()>;
  using InitCallback = std::function<void(bool loggedIn)>;
  // Receives a record (permissions, user) or a list (friends, scores, requests); null for none.
  using ValueCallback = std::function<void(const engine::Json& value)>;
  using PictureCallback = std::function<void(const std::string& userId, const std::string& filepath)>;
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  static constexpr const char* kPublishPermission = "publish_actions";
  static constexpr const char* kLoggedInAlready = ">>>> FB logged in already!";

  // Copies the delegate's package suffix, title and web page, as they stand now.
  Facebook(const vnk::VNK& vnk, FacebookSettings settings, const std::string& APP_NAMESPACE,
           ServiceAppDelegate& appDelegate, FacebookBridgeIOS& iosBridge, FacebookBridgeAndroid& androidBridge,
           vnk::GameState& state, const vnk::GameData& gameData, const engine::Log& log);

  const FacebookSettings settings;
  const std::string APP_SCHEME_SUFFIX;
  const std::string DEFAULT_TITLE;
  const std::string DEFAULT_POST_URL;
  const std::string DEFAULT_IMAGE_URL;

  // Binds the event handlers (once), then starts the bridge; answers whether it started. A
  // bridge that does not start drops the callback. Off mobile: false.
  bool init(InitCallback callback = nullptr);
  void login(Callback callback = nullptr);
  void logout();
  bool isLoggedIn() const { return loggedIn_; }
  void getPermissions(ValueCallback callback = nullptr);
  bool hasPublishPermission() const;
  // Returns at once while an earlier request waits; that request is forgotten at logout, so one
  // that never gets an answer does not block the next session.
  void requestPublishPermissions(Callback callback = nullptr);
  bool inRequestPublishPermissions() const { return inRequestPublishPermissions_; }
  // A silent post goes through the graph with no callbacks; otherwise the publish dialog opens.
  void publish(const std::optional<std::string>& title, const std::string& message,
               const std::optional<std::string>& url, const std::optional<std::string>& imageUrl,
               const std::string& userId, Callback successCallback, Callback failureCallback, bool silent);
  void postPhoto(const std::string& message, const std::optional<std::string>& photoPath,
                 const std::optional<std::string>& url, Callback successCallback, Callback failureCallback);
  void openRequestDialog(const std::optional<std::string>& title, const std::string& message);
  void sendRequest(const std::string& userId, const std::string& message, const std::string& item, double qty);
  void getAppRequests(ValueCallback callback);
  void deleteRequest(const std::string& requestId);
  // The game's fan page: its app link, else its web address; answers whether a link opened.
  bool openFanPage();
  bool openVarnokeFanPage();
  void getUserDetails(const std::optional<std::string>& userId, ValueCallback callback);
  // Asks for a user's picture; answers the bridge's cached picture (false off mobile).
  engine::Json getProfilePicture(const engine::Json& user, bool fromCachedOnly, PictureCallback callback);
  void selectFriends(bool multiSelect, ValueCallback callback);
  void getFriends(ValueCallback callback);
  void getInstalledFriends(ValueCallback callback);
  // Sends a positive score; the first time without the permission it asks for it once per
  // installation and sends after the answer.
  void sendScore(std::optional<double> score);
  void getScores(ValueCallback callback);
  void graphRequest(const std::string& path, const std::string& method, ValueCallback callback, const Pairs& pairs);

  std::string getFirstname() const { return userText("first_name"); }
  std::string getLastname() const { return userText("last_name"); }
  std::string getMiddlename() const { return userText("middle_name"); }
  std::string getUsername() const { return userText("username"); }
  std::string getUserBirthday() const { return userText("birthday"); }
  std::string getUserLink() const { return userText("link"); }
  std::string getUserId() const { return userText("id"); }

  // Event handlers.
  void onFBDidLogin();
  void onFBDidLogout();
  void onFBReceivedPermissions(const BridgeArgs& payload);
  void onFBRequestedPermissions();
  void onFBPublishDialogClosed(bool success);
  void onFBDidPostPhoto(bool success);
  void onFBDidRetrieveUserDetails(const BridgeArgs& payload);
  // A user record handed in (decoded on Android) becomes the user record; no event is bound to
  // it and no callback runs.
  void onFBDidRetrieveUser(const BridgeArgs& payload);
  void onFBDidRetrieveProfilePicture(const std::string& userId, const std::string& filepath);
  void onFBDidSelectFriends(const BridgeArgs& payload);
  void onFBReceivedFriends(const BridgeArgs& payload);
  void onFBReceivedScores(const BridgeArgs& payload);
  void onFBReceivedAppRequests(const BridgeArgs& payload);
  void onFBReceivedGraphRequestData(const BridgeArgs& payload);
  void onFBRequestDialogClosed(bool success);
  // Keeps the users whose `installed` is 1 or true, in order, for the installed-friends request.
  void filterInstalledFriends(const engine::Json& friends);

private:
  FacebookBridge* bridge();
  void bindHandlers();
  // The payload's first value as the game reads it: decoded from JSON text on Android (text
  // that does not parse is none), as it came on iOS; null for none.
  engine::Json valueOf(const BridgeArgs& payload) const;
  // A list event's list: the decoded value's `data` on Android, the value itself on iOS.
  engine::Json listOf(const BridgeArgs& payload) const;
  std::string userText(const char* field) const;
  bool openPage(const std::string& appUrl, const std::string& webUrl);

  const vnk::VNK& vnk_;
  ServiceAppDelegate& appDelegate_;
  FacebookBridgeIOS& ios_;
  FacebookBridgeAndroid& android_;
  vnk::GameState& state_;
  const vnk::GameData& gameData_;
  const engine::Log& log_;

  bool bound_ = false;
  bool loggedIn_ = false;
  bool inRequestPublishPermissions_ = false;
  engine::Json permissions_ = engine::Json::object();
  engine::Json user_ = engine::Json::object();

  InitCallback initCallback;
  Callback loginCallback;
  ValueCallback getPermissionsCallback;
  Callback requestPublishPermissionsCallback;
  Callback publishSuccessCallback;
  Callback publishFailureCallback;
  Callback postPhotoSuccessCallback;
  Callback postPhotoFailureCallback;
  ValueCallback getUserDetailsCallback;
  PictureCallback loadProfilePictureCallback;
  ValueCallback selectFriendsCallback;
  ValueCallback getFriendsCallback;
  ValueCallback getInstalledFriendsCallback;
  ValueCallback getScoresCallback;
  ValueCallback getAppRequestsCallback;
  ValueCallback graphRequestCallback;
};

}  // namespace game
