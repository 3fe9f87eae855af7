/*
 * Keeps the player's session with the social network and joins each answer to the request that
 * caused it. A request method stores the caller's callback in a member and calls the platform's
 * bridge; later an event handler decodes the payload, updates the login flag, permissions or user
 * record where it applies, and runs the stored callback. init has to come first, because it binds
 * those handlers. Many requests do nothing until the login event has set loggedIn_. A member holds
 * one callback, so storing a new one replaces one still waiting.
 */
#include "game/services/Facebook.h"

#include "game/services/SingleUse.h"

namespace game {

namespace {

constexpr const char* kTag = "facebook";

// The field of a record; null when the value is not a record or lacks the field.
const engine::Json* fieldOf(const engine::Json& record, const char* key) {
  if (!record.is_object()) return nullptr;
  auto it = record.find(key);
  return it == record.end() ? nullptr : &*it;
}

}  // namespace

// DEFAULT_IMAGE_URL is built from the settings member, not from settingsIn, which has been moved
// from by then. This works because settings is declared first in the class; keep it ahead of the
// strings that read it.
Facebook::Facebook(const vnk::VNK& vnk, FacebookSettings settingsIn, const std::string& APP_NAMESPACE,
                   ServiceAppDelegate& appDelegate, FacebookBridgeIOS& iosBridge, FacebookBridgeAndroid& androidBridge,
                   vnk::GameState& state, const vnk::GameData& gameData, const engine::Log& log)
    : settings(std::move(settingsIn)),
      APP_SCHEME_SUFFIX(APP_NAMESPACE),
      DEFAULT_TITLE(appDelegate.name()),
      DEFAULT_POST_URL(appDelegate.appUrl()),
      DEFAULT_IMAGE_URL(settings.DEFAULT_IMAGE_URL_PREFIX + "icon.png"),
      vnk_(vnk),
      appDelegate_(appDelegate),
      ios_(iosBridge),
      android_(androidBridge),
      state_(state),
      gameData_(gameData),
      log_(log) {}

FacebookBridge* Facebook::bridge() { return bridgeFor<FacebookBridge>(vnk_, ios_, android_); }

void Facebook::bindHandlers() {
  FacebookBridge* b = bridge();
  // Without a bridge bound_ stays false, so a later init tries again; once bound, further init
  // calls leave the listeners alone.
  if (b == nullptr || bound_) return;
  bound_ = true;
  using B = FacebookBridge;
  // The listeners capture this, so the object must stay alive at the same address for as long as
  // the bridge can raise events.
  b->setListener(B::DID_LOGIN, [this](const BridgeArgs&) { onFBDidLogin(); });
  b->setListener(B::DID_LOGOUT, [this](const BridgeArgs&) { onFBDidLogout(); });
  b->setListener(B::RETRIEVED_PERMISSIONS, [this](const BridgeArgs& p) { onFBReceivedPermissions(p); });
  b->setListener(B::REQUESTED_PERMISSIONS, [this](const BridgeArgs&) { onFBRequestedPermissions(); });
  b->setListener(B::PUBLISH_DIALOG_CLOSED, [this](const BridgeArgs& p) { onFBPublishDialogClosed(flagAt(p, 0)); });
  b->setListener(B::DID_POST_PHOTO, [this](const BridgeArgs& p) { onFBDidPostPhoto(flagAt(p, 0)); });
  b->setListener(B::RETRIEVED_USER_DETAILS, [this](const BridgeArgs& p) { onFBDidRetrieveUserDetails(p); });
  b->setListener(B::RETRIEVED_PROFILE_PICTURE,
                 [this](const BridgeArgs& p) { onFBDidRetrieveProfilePicture(textAt(p, 0), textAt(p, 1)); });
  b->setListener(B::RETRIEVED_FRIENDS, [this](const BridgeArgs& p) { onFBReceivedFriends(p); });
  b->setListener(B::RETRIEVED_SCORES, [this](const BridgeArgs& p) { onFBReceivedScores(p); });
  b->setListener(B::RETRIEVED_APP_REQUESTS, [this](const BridgeArgs& p) { onFBReceivedAppRequests(p); });
  b->setListener(B::RETRIEVED_GRAPH_REQUEST_DATA, [this](const BridgeArgs& p) { onFBReceivedGraphRequestData(p); });
  // selectFriends works on iOS only, so its event is bound only there; the request dialog's
  // closing event is bound on the other side.
  if (vnk_.isiOS()) {
    b->setListener(B::SELECTED_FRIENDS, [this](const BridgeArgs& p) { onFBDidSelectFriends(p); });
  } else {
    b->setListener(B::REQUEST_DIALOG_CLOSED, [this](const BridgeArgs& p) { onFBRequestDialogClosed(flagAt(p, 0)); });
  }
}

bool Facebook::init(InitCallback callback) {
  // The callback and the listeners are in place before the bridge starts, so a login event raised
  // during the start finds both.
  initCallback = std::move(callback);
  bindHandlers();
  bool started = false;
  if (vnk_.isiOS()) {
    started = ios_.init(settings.APP_ID, settings.APP_SECRET, APP_SCHEME_SUFFIX);
  } else if (vnk_.isAndroid()) {
    started = android_.init();
  }
  if (!started) initCallback = nullptr;
  return started;
}

void Facebook::login(Callback callback) {
  // A callback passed while the player is logged in is neither stored nor run; only the log line
  // tells of the call.
  if (loggedIn_) {
    log_.info(kTag, kLoggedInAlready);
    return;
  }
  loginCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->login();
}

void Facebook::logout() {
  if (!loggedIn_) return;
  // loggedIn_ stays true until the bridge reports the logout and onFBDidLogout clears it.
  if (FacebookBridge* b = bridge()) b->logout();
}

void Facebook::getPermissions(ValueCallback callback) {
  if (!loggedIn_) return;
  getPermissionsCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->getPermissions();
}

bool Facebook::hasPublishPermission() const {
  // permissions_ starts as an empty record, so the answer is false until a permissions event fills
  // it. {"publish_actions": 1} gives true; a missing key, 0 or the text "1" gives false.
  const engine::Json* granted = fieldOf(permissions_, kPublishPermission);
  return granted != nullptr && granted->is_number() && granted->get<double>() == 1.0;
}

void Facebook::requestPublishPermissions(Callback callback) {
  if (!loggedIn_ || inRequestPublishPermissions_) return;
  requestPublishPermissionsCallback = std::move(callback);
  // Set before the bridge call, so an answer that arrives during the call clears the flag rather
  // than being overwritten by it.
  inRequestPublishPermissions_ = true;
  if (FacebookBridge* b = bridge()) b->requestPermissions(1, kPublishPermission);
}

void Facebook::publish(const std::optional<std::string>& title, const std::string& message,
                       const std::optional<std::string>& url, const std::optional<std::string>& imageUrl,
                       const std::string& userId, Callback successCallback, Callback failureCallback, bool silent) {
  if (!loggedIn_) return;
  const std::string link = url.value_or(DEFAULT_POST_URL);
  const std::string picture = imageUrl.value_or(DEFAULT_IMAGE_URL);
  const std::string name = title.value_or(DEFAULT_TITLE);
  if (silent) {
    // "me/feed" is the logged-in player's own feed, so userId plays no part in a silent post.
    graphRequest("me/feed", "POST", nullptr,
                 {{"name", name}, {"message", message}, {"link", link}, {"picture", picture}});
    return;
  }
  publishSuccessCallback = std::move(successCallback);
  publishFailureCallback = std::move(failureCallback);
  if (FacebookBridge* b = bridge()) b->publish(name, message, link, picture, userId);
}

void Facebook::postPhoto(const std::string& message, const std::optional<std::string>& photoPath,
                         const std::optional<std::string>& url, Callback successCallback, Callback failureCallback) {
  if (!loggedIn_) return;
  const std::string link = url.value_or(DEFAULT_POST_URL);
  postPhotoSuccessCallback = std::move(successCallback);
  postPhotoFailureCallback = std::move(failureCallback);
  // The link is joined to the message with no separator, so the message has to bring its own
  // trailing space. A missing photo path goes out as empty text.
  if (FacebookBridge* b = bridge()) b->postPhoto(message + link, link, photoPath.value_or(""));
}

void Facebook::openRequestDialog(const std::optional<std::string>& title, const std::string& message) {
  if (!loggedIn_) return;
  if (FacebookBridge* b = bridge()) b->openRequestDialog(title.value_or(DEFAULT_TITLE), message);
}

void Facebook::sendRequest(const std::string& userId, const std::string& message, const std::string& item, double qty) {
  if (!loggedIn_) return;
  if (FacebookBridge* b = bridge()) b->sendRequest(userId, message, item, qty);
}

void Facebook::getAppRequests(ValueCallback callback) {
  if (!loggedIn_) return;
  getAppRequestsCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->getAppRequests();
}

void Facebook::deleteRequest(const std::string& requestId) {
  if (!loggedIn_) return;
  if (FacebookBridge* b = bridge()) b->deleteRequest(requestId);
}

bool Facebook::openPage(const std::string& appUrl, const std::string& webUrl) {
  if (appDelegate_.openUrl(appUrl)) return true;
  return appDelegate_.openUrl(webUrl);
}

bool Facebook::openFanPage() { return openPage(settings.FAN_PAGE_APP_URL, settings.FAN_PAGE_WEB_URL); }

bool Facebook::openVarnokeFanPage() { return openPage(settings.VNK_FAN_PAGE_APP_URL, settings.VNK_FAN_PAGE_WEB_URL); }

void Facebook::getUserDetails(const std::optional<std::string>& userId, ValueCallback callback) {
  getUserDetailsCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->getUserDetails(userId.value_or("me"));
}

engine::Json Facebook::getProfilePicture(const engine::Json& user, bool fromCachedOnly, PictureCallback callback) {
  loadProfilePictureCallback = std::move(callback);
  FacebookBridge* b = bridge();
  if (b == nullptr) return false;
  // Read level by level: a record without one of the levels simply has no address.
  std::string address;
  if (const engine::Json* picture = fieldOf(user, "picture")) {
    if (const engine::Json* data = fieldOf(*picture, "data")) {
      if (const engine::Json* url = fieldOf(*data, "url"); url != nullptr && url->is_string()) {
        address = url->get<std::string>();
      }
    }
  }
  // The id is read with the same care as the address: a missing id, or one that is not text,
  // becomes empty text and the request still goes out.
  const engine::Json* id = fieldOf(user, "id");
  const std::string userId = id != nullptr && id->is_string() ? id->get<std::string>() : std::string();
  return b->loadProfilePicture(userId, address, fromCachedOnly);
}

void Facebook::selectFriends(bool multiSelect, ValueCallback callback) {
  // Elsewhere no listener is bound for the selection, so a stored callback would never be
  // answered.
  if (!vnk_.isiOS()) return;
  selectFriendsCallback = std::move(callback);
  ios_.selectFriends(multiSelect);
}

void Facebook::getFriends(ValueCallback callback) {
  if (!loggedIn_) return;
  getFriendsCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->getFriends();
}

void Facebook::getInstalledFriends(ValueCallback callback) {
  if (!loggedIn_) return;
  getInstalledFriendsCallback = std::move(callback);
  // The filter itself is the callback of an ordinary friends request, while the caller's callback
  // waits in its own member until the filter has built the shorter list.
  getFriends([this](const engine::Json& friends) { filterInstalledFriends(friends); });
}

void Facebook::filterInstalledFriends(const engine::Json& friends) {
  engine::Json installed = engine::Json::array();
  if (friends.is_array()) {
    for (const engine::Json& user : friends) {
      const engine::Json* flag = fieldOf(user, "installed");
      if (flag == nullptr) continue;
      // The type is tested before the value is read, so true and 1 pass, while false, 0 and the
      // text "1" do not.
      if ((flag->is_boolean() && flag->get<bool>()) || (flag->is_number() && flag->get<double>() == 1.0)) {
        installed.push_back(user);
      }
    }
  }
  // The caller is answered even when no list came: the result is then an empty array, not null.
  fireOnce(getInstalledFriendsCallback, installed);
}

void Facebook::sendScore(std::optional<double> score) {
  if (!loggedIn_) return;
  const double value = score.value_or(0);
  // A missing score became 0 above, so it stops here together with zero and negative scores.
  if (value <= 0) return;
  if (!hasPublishPermission() && !state_.askedForFBPublishPermissions().value_or(false)) {
    // The mark is set before the request because the callback calls sendScore again. For a first
    // score of 50 without the permission, the mark is saved and the request goes out; after the
    // answer sendScore(50) finds the mark and sends, whether or not the permission was granted.
    // Without the mark a refusal would lead to another request each time.
    state_.setAskedForFBPublishPermissions(true);
    gameData_.saveState(state_);  // a failed save is logged and keeps the old file
    requestPublishPermissions([this, value] { sendScore(value); });
    return;
  }
  if (FacebookBridge* b = bridge()) b->sendScore(value);
}

void Facebook::getScores(ValueCallback callback) {
  getScoresCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->getScores();
}

void Facebook::graphRequest(const std::string& path, const std::string& method, ValueCallback callback,
                            const Pairs& pairs) {
  graphRequestCallback = std::move(callback);
  if (FacebookBridge* b = bridge()) b->graphRequest(path, method, pairs);
}

std::string Facebook::userText(const char* field) const {
  const engine::Json* value = fieldOf(user_, field);
  return value != nullptr && value->is_string() ? value->get<std::string>() : std::string();
}

engine::Json Facebook::valueOf(const BridgeArgs& payload) const {
  // An event without arguments and one with a null argument give the same null, so the handlers
  // have a single case to test.
  if (payload.empty() || payload[0].is_null()) return nullptr;
  if (!vnk_.isAndroid()) return payload[0];
  if (!payload[0].is_string()) return nullptr;
  engine::Result<engine::Json> parsed = engine::parseJson(payload[0].get<std::string>(), "payload");
  if (!parsed) {
    // The payload itself is not logged: it carries the player's data.
    log_.warn(kTag, "an Android payload that is not JSON counts as none");
    return nullptr;
  }
  return std::move(*parsed);
}

engine::Json Facebook::listOf(const BridgeArgs& payload) const {
  engine::Json value = valueOf(payload);
  // The value is returned here without a check that it is a list, so a receiver that walks it has
  // to test that itself, as filterInstalledFriends does.
  if (!vnk_.isAndroid()) return value;
  const engine::Json* list = fieldOf(value, "data");
  // The text {"data": [a, b]} gives [a, b]; a bare [a, b], or a data field that is not a list,
  // gives null.
  return list != nullptr && list->is_array() ? *list : engine::Json(nullptr);
}

void Facebook::onFBDidLogin() {
  // A repeated login event stops here, so the permissions are not fetched again and no callback
  // runs.
  if (loggedIn_) return;
  loggedIn_ = true;
  // getPermissions returns at once when loggedIn_ is false, so the flag has to be set first.
  if (vnk_.isMobile()) getPermissions(nullptr);
  if (loginCallback) {
    // When the player asked to log in, the login callback takes the event and the one left from
    // init is dropped, so a later logout cannot fire it. With no login callback, the session came
    // from the start and init's callback hears true.
    initCallback = nullptr;
    fireOnce(loginCallback);
  } else {
    fireOnce(initCallback, true);
  }
}

void Facebook::onFBDidLogout() {
  // init's callback is still waiting only if no login event has used or dropped it; it then learns
  // that there is no session.
  fireOnce(initCallback, false);
  loggedIn_ = false;
  // A permission request the network never answered must not block the next session's.
  inRequestPublishPermissions_ = false;
  requestPublishPermissionsCallback = nullptr;
}

void Facebook::onFBReceivedPermissions(const BridgeArgs& payload) {
  const engine::Json value = valueOf(payload);
  if (vnk_.isAndroid()) {
    // Android delivers the record itself, iOS a list whose first element is the record, such as
    // [{"publish_actions": 1}]. A payload of another shape leaves the earlier permissions in
    // place, and the callback below receives those.
    if (value.is_object()) permissions_ = value;
  } else if (value.is_array() && !value.empty() && value[0].is_object()) {
    permissions_ = value[0];
  }
  fireOnce(getPermissionsCallback, permissions_);
}

void Facebook::onFBRequestedPermissions() {
  // Cleared before the callback runs, so that the callback may start a new permission request.
  inRequestPublishPermissions_ = false;
  // This only asks for the new permissions; permissions_ changes when their own event arrives, so
  // the callback below must not count on seeing the new state.
  getPermissions(nullptr);
  fireOnce(requestPublishPermissionsCallback);
}

void Facebook::onFBPublishDialogClosed(bool success) {
  fireOutcome(success, publishSuccessCallback, publishFailureCallback);
}

void Facebook::onFBDidPostPhoto(bool success) {
  fireOutcome(success, postPhotoSuccessCallback, postPhotoFailureCallback);
}

void Facebook::onFBDidRetrieveUser(const BridgeArgs& payload) {
  const engine::Json value = valueOf(payload);
  user_ = value.is_object() ? value : engine::Json::object();
}

void Facebook::onFBDidRetrieveUserDetails(const BridgeArgs& payload) {
  const engine::Json value = valueOf(payload);
  // Unlike the permissions, an unusable answer empties the record, and getters such as
  // getFirstname then return empty text.
  user_ = value.is_object() ? value : engine::Json::object();
  fireOnce(getUserDetailsCallback, user_);
}

void Facebook::onFBDidRetrieveProfilePicture(const std::string& userId, const std::string& filepath) {
  fireOnce(loadProfilePictureCallback, userId, filepath);
}

void Facebook::onFBDidSelectFriends(const BridgeArgs& payload) {
  const engine::Json friends = valueOf(payload);
  // A selection without a value leaves the callback waiting for a later event instead of using it
  // up.
  if (friends.is_null()) return;
  fireOnce(selectFriendsCallback, friends);
}

void Facebook::onFBReceivedFriends(const BridgeArgs& payload) { fireOnce(getFriendsCallback, listOf(payload)); }

void Facebook::onFBReceivedScores(const BridgeArgs& payload) { fireOnce(getScoresCallback, listOf(payload)); }

void Facebook::onFBReceivedAppRequests(const BridgeArgs& payload) { fireOnce(getAppRequestsCallback, listOf(payload)); }

void Facebook::onFBReceivedGraphRequestData(const BridgeArgs& payload) {
  // On Android a reply that lacks a data list becomes null here and does not reach the callback.
  const engine::Json list = listOf(payload);
  // This callback stays until the next graph request replaces it.
  if (graphRequestCallback && !list.is_null()) graphRequestCallback(list);
}

// openRequestDialog takes no callback, so nothing waits for this event.
void Facebook::onFBRequestDialogClosed(bool /*success*/) {}

}  // namespace game
