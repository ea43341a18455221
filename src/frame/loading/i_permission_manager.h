#pragma once
#include "platform/core/event.h"

namespace Quendra {

// The runtime permissions as the start-up and the login buttons use them. The permission manager lives
// in a subsystem built on this one and implements it; the web client owns the one instance. Main thread.
class IPermissionManager {
public:
    virtual ~IPermissionManager() = default;

    Event<> OnAllPermissionAccepted;
    Event<> OnNeverAskAgainSetted;

    // The stored flag of this application version: every permission was found granted.
    virtual bool IsAllPermissionsGrantedPref() const = 0;
    virtual void SetAllPermissionsGrantedPref(bool granted) = 0;
    // The platform's answer now, not the stored flag.
    virtual bool AreAllPermissionsGrantedNow() const = 0;
    // The platform asks at run time and this version has not stored the flag.
    virtual bool IsShowPermission() const = 0;
    virtual void RequestPermissions() = 0;
    virtual void GoToAndroidAppSettings() = 0;
};

} // namespace Quendra
