#pragma once
#include <string>
#include <vector>
#include "frame/loading/i_permission_manager.h"
#include "frame/settings/player_pref_constants.h"

namespace Quendra {

// The runtime permissions the game needs before the first login, and whether this application version
// found them all granted. A plain object made once at start-up. Main thread only.
class PermissionManager : public IPermissionManager {
public:
    static const std::vector<std::string> AndroidPermissions;
    static constexpr int MIN_SDK_LEVEL = 23;

    // `appVersion` names the stored setting, so a new version asks again.
    explicit PermissionManager(std::string appVersion) : mAppVersion(std::move(appVersion)) {}

    bool IsSetNeverAskAgain = false;

    bool IsAllPermissionsGrantedPref() const override;
    void SetAllPermissionsGrantedPref(bool granted) override;
    static bool IsAllPermissionsGranted();
    bool AreAllPermissionsGrantedNow() const override { return IsAllPermissionsGranted(); }
    bool IsShowPermission() const override;
    static int GetSDKLevel();
    void RequestPermissions() override;
    void GoToAndroidAppSettings() override;

private:
    std::string Key() const { return PlayerPrefConstants::VersionedPermissionKey(mAppVersion); }
    std::string mAppVersion;
};

} // namespace Quendra
