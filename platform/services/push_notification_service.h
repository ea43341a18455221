#pragma once
#include "platform/core/service_locator.h"
#include <map>
#include <optional>
#include <string>
#include <variant>
#include "platform/core/event.h"

namespace Quendra {

// One value of a notification's additional data, as the push payload carried it.
using PushDataValue = std::variant<std::monostate, bool, double, std::string>;

// A notification the player opened.
struct OpenedNotification {
    std::optional<std::map<std::string, PushDataValue>> AdditionalData;
};

// The push-notification service of the device. No push vendor can be reached from this build: started
// with an application id, it gives this device local push ids; without one it is not available and
// reports nothing. Opened notifications arrive only through Open (developer tools and tests). Main
// thread only; events are raised inside the call that caused them.
class PushNotificationService {
public:
    PushNotificationService() = default;
    // Never available: no push ids, whatever application id it is started with.
    explicit PushNotificationService(NullService) : mNull(true) {}
    static PushNotificationService& Shared();

    void StartInit(const std::string& appId, const std::string& senderProjectId);
    // Notifications arriving while the game is in front are shown as ordinary ones.
    void SetInFocusDisplaying(bool asNotification) { mInFocusDisplaying = asNotification; }
    void SetLocationShared(bool shared) { mLocationShared = shared; }
    bool IsAvailable() const { return mAvailable; }
    // This device's push id and token once the service has them; empty before.
    const std::string& PlayerId() const { return mPlayerId; }
    const std::string& PushToken() const { return mPushToken; }
    // The player's tags for targeting.
    void SendTags(const std::map<std::string, std::string>& tags);
    const std::map<std::string, std::string>& Tags() const { return mTags; }
    // The player opened a notification.
    void Open(const OpenedNotification& notification);

    // (player id, push token), once the service has them.
    Event<const std::string&, const std::string&> IdsAvailable;
    Event<const OpenedNotification&> NotificationOpened;

private:
    bool mNull = false;
    bool mAvailable = false;
    std::string mPlayerId;
    std::string mPushToken;
    bool mInFocusDisplaying = false;
    bool mLocationShared = true;
    std::map<std::string, std::string> mTags;
};

} // namespace Quendra
