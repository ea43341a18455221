#include "platform/services/push_notification_service.h"

#include "platform/crypto/hash.h"
#include "platform/services/device_identity.h"

namespace Quendra {

PushNotificationService& PushNotificationService::Shared() {
    return ServiceLocator::Get<PushNotificationService>("PushNotificationService");
}

void PushNotificationService::StartInit(const std::string& appId, const std::string& senderProjectId) {
    mAvailable = !mNull && !appId.empty();
    if (!mAvailable) return;
    // Ids of this device and app, stable across runs, made here since no vendor hands them out.
    const std::string seed = DeviceIdentity::DeviceId() + "|" + appId + "|" + senderProjectId;
    const std::string digest = Hash::ComputeHex(HashKind::Sha256, seed);
    mPlayerId = digest.substr(0, 32);
    mPushToken = "local-" + digest.substr(32);
    IdsAvailable.Invoke(mPlayerId, mPushToken);
}

void PushNotificationService::SendTags(const std::map<std::string, std::string>& tags) {
    for (const auto& [key, value] : tags) mTags[key] = value;
}

void PushNotificationService::Open(const OpenedNotification& notification) { NotificationOpened.Invoke(notification); }

} // namespace Quendra
