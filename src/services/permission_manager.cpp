/*
 * Keeps two views of the permissions: the platform's present answer and a stored setting per
 * application version. RequestPermissions links them, since it writes the setting once it finds
 * everything granted, and IsShowPermission then reads only that setting.
 */
#include "services/permission_manager.h"

#include "frame/log/logger.h"
#include "platform/services/runtime_permissions.h"
#include "platform/storage/settings_store.h"

namespace Quendra {

const std::vector<std::string> PermissionManager::AndroidPermissions = {"WRITE_EXTERNAL_STORAGE"};

bool PermissionManager::IsAllPermissionsGrantedPref() const { return SettingsStore::Shared().GetBool(Key(), false); }

void PermissionManager::SetAllPermissionsGrantedPref(bool granted) { SettingsStore::Shared().SetBool(Key(), granted); }

bool PermissionManager::IsAllPermissionsGranted() {
    for (const auto& permission : AndroidPermissions)
        if (!RuntimePermissions::Shared().IsGranted(permission)) return false;
    return true;
}

bool PermissionManager::IsShowPermission() const {
    // At SDK level 22 this is false whatever is stored; from 23 it is true until the setting for
    // this version is written.
    return GetSDKLevel() >= MIN_SDK_LEVEL && !IsAllPermissionsGrantedPref();
}

int PermissionManager::GetSDKLevel() { return RuntimePermissions::Shared().SdkLevel(); }

void PermissionManager::RequestPermissions() {
    RuntimePermissions& platform = RuntimePermissions::Shared();
    IsSetNeverAskAgain = false;
    bool allGranted = true;
    for (const auto& permission : AndroidPermissions) {
        if (platform.ShouldShowRationale(permission)) {
            allGranted = allGranted && platform.IsGranted(permission);
        } else if (!platform.IsGranted(permission)) {
            // Reached when a permission is not granted and the platform advises no rationale. One
            // such case is enough, so the loop stops.
            IsSetNeverAskAgain = true;
            OnNeverAskAgainSetted.Invoke();
            break;
        }
    }
    // Both tests are needed: the loop can break with allGranted still true. The whole list is
    // requested, and nothing is stored on this path.
    if (!allGranted || IsSetNeverAskAgain) {
        platform.Request(AndroidPermissions);
        return;
    }
    SetAllPermissionsGrantedPref(true);
    OnAllPermissionAccepted.Invoke();
}

void PermissionManager::GoToAndroidAppSettings() {
    if (!RuntimePermissions::Shared().OpenApplicationSettings("package"))
        Logger::Log("PermissionManager.GoToAndroidAppSettings error : no application settings screen on this platform");
}

} // namespace Quendra
