#pragma once
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"

namespace Quendra {

struct OpenedNotification;

// The push-notification service's side of the game: the device's push ids for the game server, and
// what the notification that opened the game asks for (a duel to accept, a push reward to claim). It
// only stores; the lobby acts on the values. The values last for the whole run.
class OneSignalConnection : public KorvelBehaviour {
public:
    OneSignalConnection() = default;
    OneSignalConnection(const OneSignalConnection& other) : KorvelBehaviour(other) {}

    static constexpr const char* DUEL_ID_KEY = "duelId";
    static constexpr const char* OPPONENT_ELO_KEY = "opponentElo";
    static constexpr const char* PUSHNOTIF_REWARD_KEY = "pushNotifRewardId";

    static const std::string& PushNotifId() { return sPushNotifId; }
    static const std::string& PushNotifToken() { return sPushNotifToken; }
    static bool OpenFromPush() { return sOpenFromPush; }
    static const std::string& DuelId() { return sDuelId; }
    static const std::string& OpponentElo() { return sOpponentElo; }
    static const std::string& PushNotifRewardId() { return sPushNotifRewardId; }

    static void HandleIdsAvailable(const std::string& playerId, const std::string& pushToken);
    static void HandleNotificationOpened(const OpenedNotification& notification);
    // Forgets every value (a new run).
    static void Reset();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    static inline std::string sPushNotifId;
    static inline std::string sPushNotifToken;
    static inline bool sOpenFromPush = false;
    static inline std::string sDuelId;
    static inline std::string sOpponentElo;
    static inline std::string sPushNotifRewardId;
    EventToken mIdsToken = 0;
    EventToken mOpenedToken = 0;
};

} // namespace Quendra
