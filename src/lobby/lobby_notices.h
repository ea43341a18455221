#pragma once
#include <functional>
#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "records/web/last_offer_state.h"

namespace Quendra {

class LobbyManager;
class WebApiConnection;
struct ResponseResult;

// The lobby's data refresh and the notices it turns the server's reports into: the start path (offline,
// first entry after a login, the return from a match), the profile refresh, the mailbox marker, queued
// popups for trophies, expired items and rewards, the opening notification's gift, the merge notice, the
// recharge offer, and the boxes of a lost connection or a login elsewhere. A component on the lobby's
// object, bound by the lobby at start-up; it owns its subscriptions to the web client, so a push or reply
// arriving after the lobby went reaches nothing. Main thread only.
class LobbyNotices : public Behaviour {
public:
    LobbyNotices() = default;
    LobbyNotices(const LobbyNotices& other) : Behaviour(other) {}

    // The lobby it serves and the web client it listens to; (nullptr, nullptr) unbinds.
    void Bind(LobbyManager* lobby, WebApiConnection* webConnection);

    // The web client's currency, exception and mail events; ended again by UnSubscribeEventActions.
    void SubscribeEventActions();
    void UnSubscribeEventActions();

    // The start path: offline, first entry after the login (at once or when the game data arrive), or the
    // refresh of a return from a match.
    void UpdateDynamicUI();
    // Offline start: a fresh session from the profile and game data the last online run stored; without a
    // readable stored profile, an empty one named "Player".
    void LoadSavedLoginData();
    // The offline look of the main panel, the offline-modes panel and the top bar.
    void ActivateOfflineModeUI();
    // First lobby after a login: keep-alive, the session record, the login's rewards, then UpdateData. Once.
    void LobbyFirstTime();
    // The refresh on a return from a match: the loading overlay, the session record, then the profile.
    void CheckUpdateData();
    void SendSetLobbySessionDataRequest(std::function<void(const ResponseResult&)> handler);
    void SendGetUserDataRequest();
    void GetUserDataResponse(const ResponseResult& reply);
    // The refreshed profile arrived on a return: overlay off, top bar, the routing of the entry reason, UpdateData.
    void UserDataUpdated();
    // True from the lobby's start until the refreshed profile has routed a return from a ranked match or a
    // challenge to its page; popups the main page would open wait until then.
    bool StartRoutePending() const;
    // The entry after a challenge match: the steps panel of the set, or the no-tickets way.
    void RouteChallengeEntry();
    // Top bar, alerts, trophies, expired items, the merge notice, the popup queue, the recharge offer.
    void UpdateData();
    // The mailbox marker of the main panel: unread news, new mail or unread mailbox items.
    void CheckAlertsLobby();
    void HandleEarnedTrophies();
    void HandleExpiredItemsData();
    void HandleMergeRewardData();
    void CheckRechargeableItems();
    // The push notification that opened the game: its duel is the duel controller's; its gift is asked for once.
    void ProcessPushNotifData();
    void AddLoginRewardsToQueue();
    void SendPushNotifRewardRequest(const std::string& rewardId);
    void SendGetVideoAdRechargeInfoRequest();
    void SendOfferStateUpdateRequest(const std::string& offerId, QuendraService::LastOfferState state);
    void SendUserIsRatedRequest();
    // Whole days left in the season pass (0 without a season or once it ended).
    int GetSeasonDay() const;
    // The box that this account logged in elsewhere; shown again every frame while the flag stays.
    void ShowAnotherLoginMesseageBox();
    // On every failed post: when the network is known to be lost, the box of reconnect or offline play.
    void CheckInternetStatus(const std::string& error);
    // Offline mode on and back to the loading scene, which enters the lobby offline.
    void GoOffline();

protected:
    void Update() override;

private:
    void ShowLoadingOverlay(bool shown);
    void OnGameDataForFirstLobby();
    void PushNotifRewardResponse(const ResponseResult& reply);

    Ref<LobbyManager> mLobby;
    WebApiConnection* mWebConnection = nullptr;
    bool mFirstTimeDone = false;
    bool mWaitingForGameData = false;
    bool mReturnRefresh = false;
    bool mStartRouted = false;
};

} // namespace Quendra
