#include "platform/services/runtime_permissions.h"

namespace Quendra {

RuntimePermissions& RuntimePermissions::Shared() {
    return ServiceLocator::Get<RuntimePermissions>("RuntimePermissions");
}

bool RuntimePermissions::OpenApplicationSettings(const std::string&) { return false; }

void RuntimePermissions::Simulate(int sdkLevel, std::set<std::string> granted, std::set<std::string> rationale) {
    mSdkLevel = sdkLevel;
    mGrantAll = false;
    mGranted = std::move(granted);
    mRationale = std::move(rationale);
    mRequests.clear();
}

void RuntimePermissions::Reset() { *this = RuntimePermissions(); }

} // namespace Quendra
