#pragma once
#include <string>
#include <vector>
#include "platform/core/event.h"

namespace Quendra {

// The runtime permissions the game needs before the first login, and whether this application version
// found them all granted. A plain object made once at start-up. Main thread only.
class PermissionManager {
public:
    static const std::vector<std::string> AndroidPermissions;
    static constexpr int MIN_SDK_LEVEL = 23;

    // `appVersion` names the stored setting, so a new version asks again.
    explicit PermissionManager(std::string appVersion) : mAppVersion(std::move(appVersion)) {}

    bool IsSetNeverAskAgain = false;
    Event<> OnAllPermissionAccepted;
    Event<> OnNeverAskAgainSetted;

    bool IsAllPermissionsGrantedPref() const;
    void SetAllPermissionsGrantedPref(bool granted);
    static bool IsAllPermissionsGranted();
    bool IsShowPermission() const;
    static int GetSDKLevel();
    void RequestPermissions();
    void GoToAndroidAppSettings();

private:
    std::string Key() const { return "PermissionsAccepted" + mAppVersion; }
    std::string mAppVersion;
};

} // namespace Quendra
