#pragma once
// The names of the maker's app bridges as calls and events address them: the iOS application
// object and the Android helper. The app delegate's bridge uses them, and the desktop's native
// side answers their link opening.
namespace game::appbridge {

constexpr const char* kIosName = "VNKKESHAppIOS";
constexpr const char* kAndroidName = "VNKKESHHelper";

// iOS operations and events.
constexpr const char* kIosOpenUrl = "openUrl";
constexpr const char* kIosGetUserDefaultsProp = "getUserDefaultsProp";
constexpr const char* kIosSetUserDefaultsProp = "setUserDefaultsProp";
constexpr const char* APP_DID_BECOME_ACTIVATE = "APP_DID_BECOME_ACTIVATE";
constexpr const char* APP_WILL_RESIGN_ACTIVE = "APP_WILL_RESIGN_ACTIVE";
constexpr const char* APP_WILL_ENTER_FOREGROUND = "APP_WILL_ENTER_FOREGROUND";
constexpr const char* APP_DID_ENTER_BACKGROUND = "APP_DID_ENTER_BACKGROUND";
constexpr const char* APP_WILL_TERMINATE = "APP_WILL_TERMINATE";
constexpr const char* APP_OPENED_FROM_URL = "APP_OPENED_FROM_URL";

// Android operations and events.
constexpr const char* kAndroidOpenUrl = "openURL";
constexpr const char* kAndroidGetSharedProp = "getSharedProp";
constexpr const char* kAndroidSetSharedProp = "setSharedProp";
constexpr const char* BACK_BUTTON_PRESSED = "BACK_BUTTON_PRESSED";

}  // namespace game::appbridge
