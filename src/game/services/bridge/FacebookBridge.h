#pragma once
// The maker's Facebook bridges. Both platforms share the operations and events below; the iOS
// bridge starts with the app's credentials and can pick friends, the Android bridge starts bare
// and delivers its payloads as JSON text.
#include <string>
#include <utility>
#include <vector>

#include "game/services/Secret.h"
#include "game/services/bridge/NativeBridge.h"

namespace game {

class FacebookBridge : public NativeBridge {
public:
  // Events.
  static constexpr const char* DID_LOGIN = "DID_LOGIN";
  static constexpr const char* DID_LOGOUT = "DID_LOGOUT";
  static constexpr const char* RETRIEVED_PERMISSIONS = "RETRIEVED_PERMISSIONS";
  static constexpr const char* REQUESTED_PERMISSIONS = "REQUESTED_PERMISSIONS";
  static constexpr const char* PUBLISH_DIALOG_CLOSED = "PUBLISH_DIALOG_CLOSED";
  static constexpr const char* DID_POST_PHOTO = "DID_POST_PHOTO";
  static constexpr const char* RETRIEVED_USER_DETAILS = "RETRIEVED_USER_DETAILS";
  static constexpr const char* RETRIEVED_PROFILE_PICTURE = "RETRIEVED_PROFILE_PICTURE";
  static constexpr const char* SELECTED_FRIENDS = "SELECTED_FRIENDS";  // iOS only
  static constexpr const char* RETRIEVED_FRIENDS = "RETRIEVED_FRIENDS";
  static constexpr const char* RETRIEVED_SCORES = "RETRIEVED_SCORES";
  static constexpr const char* RETRIEVED_APP_REQUESTS = "RETRIEVED_APP_REQUESTS";
  static constexpr const char* RETRIEVED_GRAPH_REQUEST_DATA = "RETRIEVED_GRAPH_REQUEST_DATA";
  static constexpr const char* REQUEST_DIALOG_CLOSED = "REQUEST_DIALOG_CLOSED";  // Android only

  using NativeBridge::NativeBridge;

  void login() { call("login"); }
  void logout() { call("logout"); }
  void getPermissions() { call("getPermissions"); }
  void requestPermissions(int kind, const std::string& permission) { call("requestPermissions", {kind, permission}); }
  void publish(const std::string& title, const std::string& message, const std::string& url,
               const std::string& imageUrl, const std::string& userId) {
    call("publish", {title, message, url, imageUrl, userId});
  }
  void postPhoto(const std::string& text, const std::string& url, const std::string& photoPath) {
    call("postPhoto", {text, url, photoPath});
  }
  void openRequestDialog(const std::string& title, const std::string& message) {
    call("openRequestDialog", {title, message});
  }
  void sendRequest(const std::string& userId, const std::string& message, const std::string& item, double qty) {
    call("sendRequest", {userId, message, item, qty});
  }
  void getAppRequests() { call("getAppRequests"); }
  void deleteRequest(const std::string& requestId) { call("deleteRequest", {requestId}); }
  void getUserDetails(const std::string& userId) { call("getUserDetails", {userId}); }
  // The cached picture when there is one (the bridge's own value), else nothing.
  engine::Json loadProfilePicture(const std::string& userId, const std::string& pictureUrl, bool fromCachedOnly) {
    return call("loadProfilePicture", {userId, pictureUrl, fromCachedOnly});
  }
  void getFriends() { call("getFriends"); }
  void sendScore(double score) { call("sendScore", {score}); }
  void getScores() { call("getScores"); }
  // The path, the method, the number of pairs, then each pair as its key and its value.
  void graphRequest(const std::string& path, const std::string& method,
                    const std::vector<std::pair<std::string, std::string>>& pairs) {
    BridgeArgs args{path, method, static_cast<int>(pairs.size())};
    for (const auto& pair : pairs) {
      args.emplace_back(pair.first);
      args.emplace_back(pair.second);
    }
    call("graphRequest", std::move(args));
  }

protected:
  ~FacebookBridge() = default;
};

class FacebookBridgeIOS : public FacebookBridge {
public:
  static constexpr const char* kName = "VNKKESHFacebookIOS";
  explicit FacebookBridgeIOS(BridgeChannel& channel) : FacebookBridge(channel, kName) {}

  // Starts the bridge; true when it started.
  bool init(const std::string& appId, const Secret& appSecret, const std::string& schemeSuffix) {
    return callBool("init", {appId, appSecret.reveal(), schemeSuffix});
  }
  void selectFriends(bool multiSelect) { call("selectFriends", {multiSelect}); }
};

class FacebookBridgeAndroid : public FacebookBridge {
public:
  static constexpr const char* kName = "VNKKESHFacebookAndroid";
  explicit FacebookBridgeAndroid(BridgeChannel& channel) : FacebookBridge(channel, kName) {}

  // Starts the bridge; true when it started.
  bool init() { return callBool("init"); }
};

}  // namespace game
