// The lobby's data refresh and the notices it turns the server's reports into: the start path, the
// profile refresh, popups for trophies, expired items and rewards, the merge notice, the recharge offer,
// and the boxes of a lost connection or a login elsewhere.
#include <algorithm>
#include <array>
#include <cmath>
#include <ctime>

#include "frame/core/qd_common_constants.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/message_box_panel.h"
#include "frame/settings/player_pref_constants.h"
#include "frame/settings/settings_manager.h"
#include "lobby/i_offline_mode_view.h"
#include "lobby/lobby_manager.h"
#include "lobby/lobby_notices.h"
#include "lobby/lobby_recharge_popup_manager.h"
#include "lobby/main_panel.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "platform/engine/game_object.h"
#include "platform/json/date_time.h"
#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "services/one_signal_connection.h"
#include "services/rate_us_panel.h"
#include "web/player_data.h"
#include "records/web/game_data.h"
#include "records/web/lobby_session_data_request.h"
#include "records/web/login_data.h"
#include "records/web/reward_response.h"
#include "records/web/season_data.h"
#include "records/web/update_offer_seen_data_request.h"
#include "records/web/user_data.h"
#include "records/web/video_ad_recharge_info_request.h"
#include "records/web/video_ad_recharge_info_response.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::ResponseCode;
namespace Routes = QuendraService::WebRoutes;

namespace {

constexpr float USER_DATA_RETRY_SECONDS = 2.0f;

// The local clock's offset from UTC, in ticks.
std::int64_t LocalOffsetTicks() {
    // tm_gmtoff counts seconds east of UTC, with daylight saving included, so a clock at UTC+3
    // gives 10800 seconds before the conversion to ticks and a clock west of UTC gives a negative
    // offset.
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return static_cast<std::int64_t>(local.tm_gmtoff) * TimeSpan::TicksPerSecond;
}

// A stored date: the record's own form, or the local form the mailbox writes ("%c").
std::optional<DateTime> ParseStoredDate(const std::string& text) {
    // Returns nothing for an empty or unreadable text, which callers must tell apart from a real
    // date. The record's form is tried first; a text in the local form is taken as local time and
    // converted to UTC.
    if (text.empty()) return std::nullopt;
    if (auto parsed = DateTime::Parse(text)) return parsed;
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%c", &parts);
    // The text has to be used up completely: a date followed by other characters counts as
    // unreadable.
    if (!end || *end != '\0') return std::nullopt;
    // A negative value makes mktime work out for itself whether daylight saving applied on that
    // date; the zero from the initializer would claim that it did not.
    parts.tm_isdst = -1;
    const std::time_t local = std::mktime(&parts);
    if (local == static_cast<std::time_t>(-1)) return std::nullopt;
    return DateTime(DateTime::UnixEpochTicks + static_cast<std::int64_t>(local) * TimeSpan::TicksPerSecond,
                    DateTimeKind::Utc);
}

// The reward amount shown beside the gold picture: gold, or chips when there is no gold.
std::string RewardAmountText(const std::optional<QuendraService::ItemDetailData>& reward) {
    // Gold 50 with chips 200 gives "50", gold 0 with chips 200 gives "200", and both at zero give
    // "0". Without a reward the text is empty.
    if (!reward) return "";
    return std::to_string(reward->GoldAmount != 0 ? reward->GoldAmount : reward->ChipAmount);
}

// The session's profile, or nullptr.
const QuendraService::UserData* SessionUser(const WebApiConnection* web) {
    // A non-null result also proves that `web` and its PlayerData exist, which
    // AddLoginRewardsToQueue relies on.
    return web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
}

// One popup of `panel` per entry of a profile list, in list order.
template <class T>
void QueueEach(UI::PopupQueueManager* queue, PanelType panel, const std::optional<std::vector<T>>& list) {
    // A missing queue or list adds nothing. This step just fills the queue; the caller has to see
    // that EngagePopupQueue runs afterwards. No check for entries already waiting is made here.
    if (!queue || !list) return;
    for (const T& entry : *list) queue->AddToQueue(panel, entry, false);
}

// True when a popup of `panel` is showing or waiting in the queue.
bool QueueHolds(const UI::PopupQueueManager& queue, PanelType panel) {
    // The current panel counts only while the queue is in action, so a reference left over from an
    // earlier popup does not pass for one on screen.
    const KorvelPanel* current = queue.CurrentPopupPanel.Get();
    if (queue.IsQueueInAction && current && current->PanelType == panel) return true;
    return std::any_of(queue.PopupQueue.begin(), queue.PopupQueue.end(),
                       [panel](const UI::PopupQueueItem& item) { return item.PanelType == panel; });
}

} // namespace

// ---- start paths ----

// The web client's events, owned by this component: a push that arrives after the lobby went reaches nothing.
void LobbyNotices::SubscribeEventActions() {
    // Handlers are registered under `this` as owner, which is how UnSubscribeEventActions finds
    // them again. They look the lobby up at the time of the event, since it may be gone by then.
    if (!mWebConnection) return;
    mWebConnection->UserCurrencyUpdated.Add(this, [this] {
        if (LobbyManager* lobby = mLobby.Get()) lobby->UpdateTopBar();
    });
    mWebConnection->OnException.Add(this, &LobbyNotices::CheckInternetStatus);
    mWebConnection->MailReceived.Add(this, [this](const std::string&) {
        LobbyManager* lobby = mLobby.Get();
        if (!lobby) return;
        // New mail raises HasMail unless the mailbox is open in front of the player. The alerts
        // are worked out again in both cases, because the marker also depends on unread news and
        // mail counts.
        if (KorvelPanel* mailbox = lobby->GetPanel(PanelType::MailboxPanel); !mailbox || !mailbox->IsVisible)
            lobby->HasMail = true;
        CheckAlertsLobby();
    });
}

// Has to run before Bind clears the connection: with no connection it returns at once and the
// handlers would stay registered. It also removes the game data handler, which UpdateDynamicUI
// adds rather than SubscribeEventActions.
void LobbyNotices::UnSubscribeEventActions() {
    if (!mWebConnection) return;
    mWebConnection->UserCurrencyUpdated.RemoveAllOf(this);
    mWebConnection->OnException.RemoveAllOf(this);
    mWebConnection->MailReceived.RemoveAllOf(this);
    mWebConnection->GameDataResponseReceived.RemoveAllOf(this);
}

// Without a lobby the connection is dropped too, so the methods that test just mWebConnection do
// nothing once unbound.
void LobbyNotices::Bind(LobbyManager* lobby, WebApiConnection* webConnection) {
    mLobby = lobby;
    mWebConnection = lobby ? webConnection : nullptr;
}

// The flag is polled instead of handled as an event, because the box cannot open while another is
// up or a panel is animating. It stays set until the player presses OK, so the attempt is repeated
// on later frames.
void LobbyNotices::Update() {
    if (mWebConnection && mWebConnection->AnotherLoginControl) ShowAnotherLoginMesseageBox();
}

// Chooses the start path. Offline, the stored session is shown; on a return to the lobby the
// profile is fetched again through CheckUpdateData; on the first visit LobbyFirstTime runs as soon
// as the game data is there. Without a web client just the popup queue is engaged.
void LobbyNotices::UpdateDynamicUI() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) {
        if (mWebConnection) {
            // A session still in memory is never older than its stored copy: only an empty one (the fresh web
            // client of an offline start) is filled from the store.
            if (!mWebConnection->PlayerData || !mWebConnection->PlayerData->UserData) LoadSavedLoginData();
            ActivateOfflineModeUI();
            lobby->UpdateTopBar();
        }
        lobby->EngagePopupQueue();
        return;
    }
    if (mWebConnection->LobbyInitState != NewLobbyInitState::FirstTime) {
        CheckUpdateData();
        return;
    }
    if (mWebConnection->PlayerData && mWebConnection->PlayerData->GameData) {
        LobbyFirstTime();
        return;
    }
    // Detached with the lobby (UnSubscribeEventActions), so a lobby left early is never called.
    mWaitingForGameData = true;
    mWebConnection->GameDataResponseReceived.Add(this, &LobbyNotices::OnGameDataForFirstLobby);
}

namespace {

// A record the last online run stored; none when absent or unreadable (logged: the offline start goes on).
template <class Record>
std::shared_ptr<Record> ReadStoredRecord(const char* key) {
    // GetString's empty result stands for "nothing stored" and is not logged, while a text that
    // fails to parse is. Both give nullptr, so the caller needs one test.
    const std::string text = SettingsStore::Shared().GetString(key);
    if (text.empty()) return nullptr;
    auto read = Json::Read<Record>(text);
    if (!read.Ok()) {
        Logger::LogError(std::string("LobbyManager: the stored ") + key + " cannot be read: " + read.Error());
        return nullptr;
    }
    return std::make_shared<Record>(std::move(read.Value()));
}

} // namespace

// Builds a complete session from the store before putting it in place. The caller must have
// checked mWebConnection. Missing game data simply stays null, but a missing profile is replaced
// by a blank one, since the offline lobby reads from it.
void LobbyNotices::LoadSavedLoginData() {
    auto player = std::make_shared<PlayerData>();
    player->UserData = ReadStoredRecord<QuendraService::UserData>(PlayerPrefConstants::PREFS_USER_DATA);
    player->GameData = ReadStoredRecord<QuendraService::GameData>(PlayerPrefConstants::PREFS_GAME_DATA);
    if (!player->UserData) {
        // Has to come before the next two lines: UserData is null at this point, and they write
        // through it.
        player->ClearUserData();
        player->UserData->ChallengeProgress.emplace();
        player->UserData->Name = Localization::Localize("ID_Player");
    }
    mWebConnection->PlayerData = std::move(player);
}

// Switches the main panel, the single-player choice and the top bar to their offline look.
// dynamic_cast gives null for a missing view as well as for one without the interface, so both are
// skipped.
void LobbyNotices::ActivateOfflineModeUI() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    const std::array<Behaviour*, 3> views = {lobby->GetPanel(PanelType::Main),
                                             lobby->GetPanel(PanelType::ChooseSinglePlayerMode), lobby->TopBar.Get()};
    for (Behaviour* view : views)
        if (auto* offline = dynamic_cast<IOfflineModeView*>(view)) offline->ActivateOfflineModeUI();
}

void LobbyNotices::OnGameDataForFirstLobby() {
    // Game data may arrive more than once; the flag lets only the first arrival after
    // UpdateDynamicUI began waiting continue to LobbyFirstTime.
    if (!mWaitingForGameData) return;
    mWaitingForGameData = false;
    LobbyFirstTime();
}

// Runs once per component, guarded by mFirstTimeDone, whether the game data was already there or
// came by event. It reports the session, queues login rewards for players past the tutorial and
// then lets UpdateData put the popups on screen.
void LobbyNotices::LobbyFirstTime() {
    if (mFirstTimeDone || !mWebConnection) return;
    mFirstTimeDone = true;
    mWebConnection->GameDataResponseReceived.Remove(this, &LobbyNotices::OnGameDataForFirstLobby);
    mWebConnection->PingServer();
    // The empty handler means the reply is ignored: the first visit goes on without it, unlike
    // CheckUpdateData, which continues from the reply.
    SendSetLobbySessionDataRequest({});
    if (mWebConnection->IsTutorialFinished) {
        ProcessPushNotifData();
        AddLoginRewardsToQueue();
        PlayerData* player = mWebConnection->PlayerData.get();
        // Cleared after the rewards are queued, so later reads in this session no longer see a new
        // season user.
        if (player && player->UserData && player->UserData->UserSeasonProgressData)
            player->UserData->UserSeasonProgressData->IsNewSeasonUser = false;
    }
    UpdateData();
}

// ---- the return refresh ----

void LobbyNotices::ShowLoadingOverlay(bool shown) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    GameObject* overlay = lobby->LoadingPanel.Get();
    if (!overlay) return;
    // The texts are set before the overlay becomes visible, and are looked up again on each
    // showing, so they follow the current language.
    if (shown) {
        if (UI::Text* title = lobby->LoadingTitle.Get()) title->SetText(Localization::Localize("ID_LoadingTitle"));
        if (UI::Text* text = lobby->LoadingDescription.Get())
            text->SetText(Localization::Localize("ID_LoadingDescription"));
    }
    overlay->SetActive(shown);
}

// Starts the refresh after a return: overlay up, session record, then the profile.
// GetUserDataResponse fires OnUserDataUpdated, and UserDataUpdated takes the overlay down. The
// offline test comes before the overlay, because offline no request would go out to bring it down
// again.
void LobbyNotices::CheckUpdateData() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    ShowLoadingOverlay(true);
    // The flag keeps UserDataUpdated from being added a second time when a refresh is asked for
    // while one is still running; two registrations would mean two calls for one profile.
    if (!mReturnRefresh) {
        mReturnRefresh = true;
        lobby->OnUserDataUpdated.Add(this, &LobbyNotices::UserDataUpdated);
    }
    Ref<LobbyNotices> self(this);
    // Whatever the session record's reply, the profile is asked for.
    SendSetLobbySessionDataRequest([self](const ResponseResult&) {
        if (LobbyNotices* notices = self.Get()) notices->SendGetUserDataRequest();
    });
}

// Sends the session id, loading time and settings to the server. Parts whose source is missing
// keep the request's own defaults. When there is no connection or offline mode is on, nothing is
// sent and `handler` is not called.
void LobbyNotices::SendSetLobbySessionDataRequest(std::function<void(const ResponseResult&)> handler) {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    QuendraService::LobbySessionDataRequest request;
    if (PlayerData* player = mWebConnection->PlayerData.get(); player && player->LoginData)
        request.SessionDataId = player->LoginData->UserSessionId;
    request.LoadTime = mWebConnection->LoadingTime;
    if (const SettingsManager* settings = mWebConnection->SettingsManager.Get()) {
        request.VideoSetting = settings->VideoSettings();
        request.MusicSetting = settings->MusicVolume();
        request.SfxSetting = settings->IsSfxActive();
    }
    mWebConnection->PostData(std::string(Routes::SetLobbySessionData), Json::Write(request), std::move(handler));
}

// Asks for the profile. It is also the target of the timed retry, so it tests the connection and
// the offline mode anew on each call. The body is a JSON string, hence the escaped quotes.
void LobbyNotices::SendGetUserDataRequest() {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    Ref<LobbyNotices> self(this);
    mWebConnection->PostData(std::string(Routes::GetUserData), "\"getuserdata\"", [self](const ResponseResult& reply) {
        if (LobbyNotices* notices = self.Get()) notices->GetUserDataResponse(reply);
    });
}

// Takes a good profile into the session and tells the listeners. A failed status, a missing
// session and an unreadable body all fall through to the end of the method, where it is decided
// whether to ask again or give up.
void LobbyNotices::GetUserDataResponse(const ResponseResult& reply) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    PlayerData* player = mWebConnection ? mWebConnection->PlayerData.get() : nullptr;
    if (reply.Status == ResponseCode::Success && player) {
        auto profile = Json::Read<QuendraService::UserData>(reply.Data);
        if (!profile.Ok()) {
            // An unreadable profile is treated as a failed request: the lobby keeps the one it has.
            Logger::LogError("LobbyManager: user/getuserdata/ reply unreadable: " + profile.Error());
        } else {
            player->SetUserData(std::move(profile.Value()));
            player->UserScore = 0;
            player->OpponentScore = 0;
            player->PlayerOnlineState = QuendraService::PlayerOnlineState::Available;
            lobby->UpdateTopBar();
            mWebConnection->PingServer();
            // Queues the rewards of a new user. Both IsNewUser flags are cleared afterwards;
            // otherwise the next refresh in this session would queue the same rewards again.
            if (player->LoginData && player->LoginData->IsNewUser && mWebConnection->IsTutorialFinished) {
                ProcessPushNotifData();
                AddLoginRewardsToQueue();
                mWebConnection->IsNewUser = false;
                player->LoginData->IsNewUser = false;
            }
            // The event runs before the rating prompt is considered: during a return refresh,
            // UserDataUpdated fills the popup queue from here, so the prompt lines up behind those
            // entries.
            if (!lobby->OnUserDataUpdated.Empty()) lobby->OnUserDataUpdated.Invoke();
            // Read as the panel stores it when put off.
            if (player->UserData &&
                RateUsPanel::IsDue(player->UserData->IsRateUsProposalActive,
                                   SettingsStore::Shared().GetString(RateUsPanel::LastShownKey), std::time(nullptr))) {
                // It waits its turn behind the popups on screen or queued, and is queued only once.
                if (UI::PopupQueueManager* queue = lobby->PopupQueue()) {
                    if (!QueueHolds(*queue, PanelType::RateUs)) queue->AddToQueue(PanelType::RateUs, false);
                    lobby->EngagePopupQueue();
                } else {
                    lobby->GoToPanel(PanelType::RateUs);
                }
            }
            mWebConnection->SaveUserData();
            return;
        }
    }
    if (!mWebConnection) return;
    // Asked again every 2 s while online; once the probe says the network is gone the lobby keeps what it has.
    if (!mWebConnection->IsOffline || WebApiConnection::IsOfflineModeEnabled) {
        Invoke("SendGetUserDataRequest", USER_DATA_RETRY_SECONDS, [this] { SendGetUserDataRequest(); });
        return;
    }
    // The refresh itself stays open: mReturnRefresh and the handler are left in place, so a later
    // profile still completes it, and another CheckUpdateData does not register twice.
    ShowLoadingOverlay(false);
}

// Finishes a return refresh. It removes itself first, so profiles fetched later do not route the
// player again, then opens the overlay's view, sends the player where LobbyInitState says and at
// last queues the notices.
void LobbyNotices::UserDataUpdated() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    lobby->OnUserDataUpdated.Remove(this, &LobbyNotices::UserDataUpdated);
    mReturnRefresh = false;
    ShowLoadingOverlay(false);
    if (Quendra::TopBar* bar = lobby->TopBar.Get()) bar->UpdateData();
    // Set before the routing below, so StartRoutePending already answers false to code that runs
    // as a result of it.
    mStartRouted = true;
    const NewLobbyInitState state = mWebConnection ? mWebConnection->LobbyInitState : NewLobbyInitState::Normal;
    if (state == NewLobbyInitState::Challenge || state == NewLobbyInitState::ChallengeFailed) RouteChallengeEntry();
    if (state == NewLobbyInitState::ContinueRanked) lobby->RouteContinueRanked();
    UpdateData();
}

// Challenge opens the steps of the challenge type kept in the web client, and ChallengeFailed runs
// the lobby's no-tickets callback if one is set. With other states it does nothing.
void LobbyNotices::RouteChallengeEntry() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby || !mWebConnection) return;
    if (mWebConnection->LobbyInitState == NewLobbyInitState::Challenge)
        lobby->GoToChallangeStepsPanel(mWebConnection->LobbyInitStateChallengeType);
    else if (mWebConnection->LobbyInitState == NewLobbyInitState::ChallengeFailed && lobby->ChallengeNoTicketsLeft)
        lobby->ChallengeNoTicketsLeft();
}

// Tells whether the player is still to be sent on from the lobby once the profile arrives.
// ContinueRanked gives true until UserDataUpdated has run, FirstTime gives false throughout.
// Offline or without a web client the answer is false, since no refresh will come to do the
// routing.
bool LobbyNotices::StartRoutePending() const {
    if (mStartRouted || !mWebConnection || WebApiConnection::IsOfflineModeEnabled) return false;
    const NewLobbyInitState state = mWebConnection->LobbyInitState;
    return state == NewLobbyInitState::ContinueRanked || state == NewLobbyInitState::Challenge ||
           state == NewLobbyInitState::ChallengeFailed;
}

// ---- notices ----

void LobbyNotices::UpdateData() {
    // The order matters: trophies, expired items and the merge notice are handled before the queue
    // is engaged, so the queued popups are all present when it starts. The recharge check comes
    // last, as its reply opens a panel of its own some time later.
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    lobby->UpdateTopBar();
    CheckAlertsLobby();
    HandleEarnedTrophies();
    HandleExpiredItemsData();
    HandleMergeRewardData();
    lobby->EngagePopupQueue();
    CheckRechargeableItems();
}

void LobbyNotices::CheckAlertsLobby() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    const QuendraService::UserData* user = SessionUser(mWebConnection);
    lobby->UnreadNews.clear();
    // With no stored date the default lies before any real news, and an unreadable date gives
    // nothing to compare with; either way the whole list counts as unread.
    const auto seen = ParseStoredDate(SettingsStore::Shared().GetString("LastSeenNewsLocal", "1/1/0001"));
    if (user && user->NewsData)
        for (const auto& news : *user->NewsData)
            if (!seen || news.InsertDate > *seen) lobby->UnreadNews.push_back(news);
    // One source is enough to show the marker: unread news, the mail flag set by MailReceived,
    // mail held by the web client, or the count in the profile. The marker goes out again only
    // when none of the four holds.
    const bool marker = !lobby->UnreadNews.empty() || lobby->HasMail ||
                        (mWebConnection && !mWebConnection->UnreadMail.empty()) ||
                        (user && user->UnreadMailBoxItemCount > 0);
    if (auto* main = dynamic_cast<MainPanel*>(lobby->GetPanel(PanelType::Main))) main->SetMailboxMarkerActivity(marker);
}

void LobbyNotices::HandleEarnedTrophies() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (const QuendraService::UserData* user = SessionUser(mWebConnection))
        QueueEach(lobby->PopupQueue(), PanelType::TrophyEarnedPanel, user->EarnedTrophies);
}

void LobbyNotices::HandleExpiredItemsData() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (const QuendraService::UserData* user = SessionUser(mWebConnection))
        QueueEach(lobby->PopupQueue(), PanelType::ExpiredItemsPanel, user->ExpiredItemList);
}

void LobbyNotices::HandleMergeRewardData() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    // The notice belongs to the first visit. A return from a match has another LobbyInitState and
    // skips it, even if the merge flag is still set.
    if (!mWebConnection || mWebConnection->LobbyInitState != NewLobbyInitState::FirstTime) return;
    PlayerData* player = mWebConnection->PlayerData.get();
    if (!player || !player->LoginData || !player->LoginData->IsFirstLoginAfterMerge) return;
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    if (!box) return;
    Ref<LobbyNotices> self(this);
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        Localization::Localize("ID_Ok"), nullptr,
        [self] {
            LobbyNotices* notices = self.Get();
            if (!notices) return;
            // The flag is cleared when OK is pressed, not when the box opens, and the session is
            // looked up again because it may have been replaced while the box was up.
            if (PlayerData* p = notices->mWebConnection ? notices->mWebConnection->PlayerData.get() : nullptr;
                p && p->LoginData)
                p->LoginData->IsFirstLoginAfterMerge = false;
            if (LobbyManager* owner = notices->mLobby.Get()) owner->Back();
        },
        ButtonType::Blue);
    box->ShowMessageBoxWithGold(Localization::Localize("ID_LinkAccountTitle"),
                                Localization::Localize("ID_LinkAccountSuccessful"),
                                RewardAmountText(mWebConnection->MergeRewardData), buttons, {});
}

// Fills the queue but does not start it. In both callers UpdateData engages it later: directly in
// LobbyFirstTime, and through OnUserDataUpdated after a return.
void LobbyNotices::AddLoginRewardsToQueue() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    const QuendraService::UserData* user = SessionUser(mWebConnection);
    if (user && mWebConnection->IsTutorialFinished)
        QueueEach(lobby->PopupQueue(), PanelType::RewardPopup, user->RewardItems);
}

void LobbyNotices::ProcessPushNotifData() {
    // A duel of the notification is accepted by the duel controller; nothing else comes of it.
    if (!OneSignalConnection::DuelId().empty()) return;
    // The reward is asked for only with an id, after the tutorial, and while the claimed flag is
    // down. That flag is static, so it holds beyond the life of this component.
    const std::string& rewardId = OneSignalConnection::PushNotifRewardId();
    if (!rewardId.empty() && !Constants::QDCommonConstants::IsPushNotificationRewardClaimed && mWebConnection &&
        mWebConnection->IsTutorialFinished)
        SendPushNotifRewardRequest(rewardId);
}

void LobbyNotices::SendPushNotifRewardRequest(const std::string& rewardId) {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    Ref<LobbyNotices> self(this);
    mWebConnection->PostData(std::string(Routes::GetPushNotifReward), Json::Write(rewardId),
                             [self](const ResponseResult& reply) {
                                 if (LobbyNotices* notices = self.Get()) notices->PushNotifRewardResponse(reply);
                             });
}

// An expired reward is explained in a box; other failures pass without a message. A good reply
// updates the balances and the top bar first, then queues the reward popup if the reply has
// details.
void LobbyNotices::PushNotifRewardResponse(const ResponseResult& reply) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (reply.Status == ResponseCode::RewardIsExpired) {
        if (Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get())
            box->ShowMessageBox(Localization::Localize("ID_Gifts"), Localization::Localize("ID_ThisGiftLinkHasExpired"),
                                false);
        return;
    }
    if (reply.Status != ResponseCode::Success) return;
    auto read = Json::Read<QuendraService::RewardResponse>(reply.Data);
    if (!read.Ok()) {
        Logger::LogError("LobbyManager: user/getpushnotifreward reply unreadable: " + read.Error());
        return;
    }
    const QuendraService::RewardResponse& reward = read.Value();
    mWebConnection->UpdateUserCurrency(reward.FinalChips, reward.FinalGolds);
    mWebConnection->UpdateUserStars(reward.FinalStars);
    if (Quendra::TopBar* bar = lobby->TopBar.Get()) bar->UpdateData();
    // Raised only after a successful, readable reply, so a failed attempt can be repeated when
    // ProcessPushNotifData runs again.
    Constants::QDCommonConstants::IsPushNotificationRewardClaimed = true;
    if (UI::PopupQueueManager* queue = lobby->PopupQueue(); queue && reward.RewardDetailData)
        queue->AddToQueue(PanelType::RewardPopup, *reward.RewardDetailData, false);
    lobby->EngagePopupQueue();
}

// Offers a recharge by video ad when an ad is ready and items are waiting for one. IsVideoAdReady
// is a callback that may be unset, which counts as no ad.
void LobbyNotices::CheckRechargeableItems() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (!mWebConnection || !mWebConnection->RechargeManager) return;
    if (!lobby->IsVideoAdReady || !lobby->IsVideoAdReady(QuendraService::VideoAdType::RechargeItem)) return;
    if (mWebConnection->RechargeManager->PendingOutOfChargeItems.empty()) return;
    SendGetVideoAdRechargeInfoRequest();
}

void LobbyNotices::SendGetVideoAdRechargeInfoRequest() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    if (!lobby->IsVideoAdReady || !lobby->IsVideoAdReady(QuendraService::VideoAdType::RechargeItem)) return;
    if (!mWebConnection || !mWebConnection->RechargeManager || WebApiConnection::IsOfflineModeEnabled) return;
    // A reference to the manager's own list: items removed below are gone from it for later checks
    // too, not just from this request.
    auto& pending = mWebConnection->RechargeManager->PendingOutOfChargeItems;
    const QuendraService::UserData* user =
        mWebConnection->PlayerData ? mWebConnection->PlayerData->UserData.get() : nullptr;
    // Items recharged meanwhile are no longer offered.
    std::erase_if(pending, [user](const Guid& id) {
        // Without a known inventory nothing can be shown to be recharged, so the whole list is
        // kept.
        if (!user || !user->UserItems) return false;
        return std::any_of(user->UserItems->begin(), user->UserItems->end(),
                           [&id](const QuendraService::UserItemData& owned) {
                               // An item owned with amount 3 leaves the list, one with amount 0
                               // stays, and one missing from the inventory stays as well.
                               return owned.ItemData && owned.ItemData->ItemId == id && owned.Amount > 0;
                           });
    });
    QuendraService::VideoAdRechargeInfoRequest request;
    request.ItemIds = pending;
    Ref<LobbyNotices> self(this);
    mWebConnection->PostData(
        std::string(Routes::GetVideoAdRechargeInfo), Json::Write(request), [self](const ResponseResult& reply) {
            LobbyNotices* notices = self.Get();
            if (!notices || reply.Status != ResponseCode::Success) return;
            auto read = Json::Read<QuendraService::VideoAdRechargeInfoResponse>(reply.Data);
            if (!read.Ok()) {
                Logger::LogError("LobbyManager: videoad/getvideoadrechargeinfo reply unreadable: " + read.Error());
                return;
            }
            LobbyManager* owner = notices->mLobby.Get();
            if (!owner) return;
            // The amounts are handed over before the panel opens, so they are in place by the time
            // it is shown.
            if (owner->SetRechargeAmounts) owner->SetRechargeAmounts(read.Value().RechargeAmounts);
            owner->GoToPanel(PanelType::ItemRecharge);
        });
}

// Reports how an offer was left. The session goes on whatever the server answers, so the callback
// just logs a failure and needs no reference to this component.
void LobbyNotices::SendOfferStateUpdateRequest(const std::string& offerId, QuendraService::LastOfferState state) {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    QuendraService::UpdateOfferSeenDataRequest request;
    request.OfferId = offerId;
    request.LastOfferState = state;
    mWebConnection->PostData(std::string(Routes::UpdateOfferSeenData), Json::Write(request),
                             [](const ResponseResult& reply) {
                                 if (reply.Status != ResponseCode::Success)
                                     Logger::Log("UpdateOfferSeenDataResponse failed.", Logger::LogLevel::Always);
                             });
}

void LobbyNotices::SendUserIsRatedRequest() {
    if (!mWebConnection || WebApiConnection::IsOfflineModeEnabled) return;
    mWebConnection->PostData(std::string(Routes::UserIsRated), "\"\"");
}

// Counts the whole days left in the season, not the days gone by. The result is 0 without login or
// season data, on the last day and after the end.
int LobbyNotices::GetSeasonDay() const {
    const PlayerData* player = mWebConnection ? mWebConnection->PlayerData.get() : nullptr;
    if (!player || !player->LoginData || !player->LoginData->SeasonData) return 0;
    const QuendraService::SeasonData& season = *player->LoginData->SeasonData;
    const std::int64_t timeZone = player->UserData ? player->UserData->TimeZone : 0;
    // TimeZone counts in hours. A start on 1 March at 00:00 with a length of 30 and TimeZone 3
    // ends on 31 March at 03:00 local time.
    const std::int64_t end = season.StartDate.Ticks() + season.SeasonLengthAsDays * TimeSpan::TicksPerDay +
                             timeZone * 3600 * TimeSpan::TicksPerSecond;
    const std::int64_t localNow = DateTime::UtcNow().Ticks() + LocalOffsetTicks();
    // Integer division drops the part day: with that end, 20 March at 15:00 local time leaves 10
    // days and 12 hours, which gives 10. A season that is over gives a negative or zero result,
    // held at 0 below.
    const std::int64_t days = (end - localNow) / TimeSpan::TicksPerDay;
    return days < 0 ? 0 : static_cast<int>(days);
}

// ---- boxes ----

void LobbyNotices::ShowAnotherLoginMesseageBox() {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    // Update calls this on each frame while the flag is set, so the closed-box test keeps the
    // warning from being opened again on top of itself, and the call is repeated until a running
    // panel animation ends.
    if (!box || !box->IsMessageBoxClosed || lobby->IsShowHideAnimationActive()) return;
    Ref<LobbyNotices> self(this);
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(
        Localization::Localize("ID_Ok"), nullptr,
        [self] {
            LobbyNotices* notices = self.Get();
            WebApiConnection* web = notices ? notices->mWebConnection : nullptr;
            if (!web) return;
            // Cleared before the logout, since Update would otherwise bring the warning back as
            // soon as the box has closed.
            web->AnotherLoginControl = false;
            web->LogOut(false, true);
            // The loading scene opens on its login panel after a return from the lobby.
            web->ReturnToLoadingScreen();
        },
        ButtonType::Blue);
    box->ShowMessageBox(Localization::Localize("ID_Warning"), Localization::Localize("ID_LoggedInOnAnotherDevice"),
                        buttons);
    // The tour's overlay stands above every page: it steps aside so the warning's OK can be pressed, and the
    // session ends with the box, so the tour is not given back.
    lobby->Tour.Hold(true);
}

void LobbyNotices::CheckInternetStatus(const std::string&) {
    LobbyManager* lobby = mLobby.Get();
    if (!lobby) return;
    // An exception alone is not enough: the box appears only once the web client has marked itself
    // offline, and not when the player has already chosen offline mode.
    if (!mWebConnection || !mWebConnection->IsOffline || WebApiConnection::IsOfflineModeEnabled) return;
    Quendra::MessageBoxPanel* box = lobby->MessageBoxPanel.Get();
    // Several requests may fail together; a box already open, this one or another, is left alone.
    if (!box || !box->IsMessageBoxClosed) return;
    Ref<LobbyNotices> self(this);
    // Shared by the Reconnect button and the last argument of ShowMessageBox. It differs from
    // GoOffline in the first argument of LogOut, false here and true there.
    const auto reconnect = [self] {
        if (LobbyNotices* notices = self.Get(); notices && notices->mWebConnection)
            notices->mWebConnection->LogOut(false, false);
    };
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(Localization::ToUpper(Localization::Localize("ID_Reconnect")), nullptr, reconnect,
                         ButtonType::Blue);
    buttons.emplace_back(
        Localization::ToUpper(Localization::Localize("ID_PlayOffline")), nullptr,
        [self] {
            if (LobbyNotices* notices = self.Get()) notices->GoOffline();
        },
        ButtonType::Blue);
    box->ShowMessageBox(Localization::Localize("ID_NoConnectionTitle"),
                        Localization::Localize("ID_NoConnectionDescription"), buttons, reconnect);
}

void LobbyNotices::GoOffline() {
    if (mWebConnection) mWebConnection->LogOut(true, false);
}

} // namespace Quendra
