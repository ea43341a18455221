/*
 * Copies what the push service reports into static strings that the rest of the game reads through
 * the getters. Start subscribes two static handlers and then starts the service; OnDestroy removes
 * the subscriptions, while the stored values stay until Reset or a newer report.
 */
#include "services/one_signal_connection.h"

#include "platform/services/push_notification_service.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// The value of `key` when it is a text.
const std::string* TextOf(const std::map<std::string, PushDataValue>& data, const char* key) {
    // Null stands both for a missing key and for a value of another type.
    const auto found = data.find(key);
    return found == data.end() ? nullptr : std::get_if<std::string>(&found->second);
}

} // namespace

void OneSignalConnection::HandleIdsAvailable(const std::string& playerId, const std::string& pushToken) {
    sPushNotifId = playerId;
    sPushNotifToken = pushToken;
}

void OneSignalConnection::HandleNotificationOpened(const OpenedNotification& notification) {
    // Set before the data is looked at, so a notification without additional data still counts as
    // having opened the game.
    sOpenFromPush = true;
    if (!notification.AdditionalData) return;
    const auto& data = *notification.AdditionalData;
    // A duel id key wins over a reward, even when its value is not a text. A value that is not a
    // text leaves the earlier stored one in place.
    if (data.count(DUEL_ID_KEY)) {
        if (const std::string* duel = TextOf(data, DUEL_ID_KEY)) sDuelId = *duel;
        if (const std::string* elo = TextOf(data, OPPONENT_ELO_KEY)) sOpponentElo = *elo;
    } else if (const std::string* reward = TextOf(data, PUSHNOTIF_REWARD_KEY)) {
        sPushNotifRewardId = *reward;
    }
}

void OneSignalConnection::Reset() {
    sPushNotifId.clear();
    sPushNotifToken.clear();
    sOpenFromPush = false;
    sDuelId.clear();
    sOpponentElo.clear();
    sPushNotifRewardId.clear();
}

void OneSignalConnection::Start() {
    PushNotificationService& push = PushNotificationService::Shared();
    mOpenedToken = push.NotificationOpened.AddStatic([](const OpenedNotification& n) { HandleNotificationOpened(n); });
    mIdsToken = push.IdsAvailable.AddStatic(
        [](const std::string& id, const std::string& token) { HandleIdsAvailable(id, token); });
    // The handlers are attached first, so an event raised during the start already finds them.
    push.StartInit(WebApiConnection::OneSignalAppId, WebApiConnection::GoogleProjectId);
    push.SetInFocusDisplaying(true);
    push.SetLocationShared(false);
}

void OneSignalConnection::OnDestroy() {
    PushNotificationService& push = PushNotificationService::Shared();
    push.NotificationOpened.Remove(mOpenedToken);
    push.IdsAvailable.Remove(mIdsToken);
}

} // namespace Quendra
