#pragma once
#include "platform/core/service_locator.h"
#include <set>
#include <string>
#include <vector>

namespace Quendra {

// The platform's runtime permissions and its application-settings screen. A desktop grants everything
// at install time, so its platform level is 0 (below any level that asks at run time) and every
// permission is granted; a device's answers can be set for checks of the callers. Main thread only.
class RuntimePermissions {
public:
    RuntimePermissions() = default;
    // A platform that grants nothing and has no settings screen.
    explicit RuntimePermissions(NullService) : mGrantAll(false) {}
    static RuntimePermissions& Shared();

    int SdkLevel() const { return mSdkLevel; }
    bool IsGranted(const std::string& permission) const { return mGrantAll || mGranted.count(permission) > 0; }
    bool ShouldShowRationale(const std::string& permission) const { return mRationale.count(permission) > 0; }
    // Shows the platform's dialog; its answer is seen by the next check.
    void Request(const std::vector<std::string>& permissions) { mRequests.push_back(permissions); }
    // Opens the settings screen of the application; false when the platform has none.
    bool OpenApplicationSettings(const std::string& packageName);

    // A device's answers (level, granted permissions, those to explain), replacing the desktop's.
    void Simulate(int sdkLevel, std::set<std::string> granted, std::set<std::string> rationale);
    // Back to the desktop.
    void Reset();
    const std::vector<std::vector<std::string>>& Requests() const { return mRequests; }

private:
    int mSdkLevel = 0;
    bool mGrantAll = true;
    std::set<std::string> mGranted;
    std::set<std::string> mRationale;
    std::vector<std::vector<std::string>> mRequests;
};

} // namespace Quendra
