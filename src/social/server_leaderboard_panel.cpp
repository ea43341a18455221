/*
 * Fetches a server ranking, hands its rows to the list adapter and fetches again when the
 * countdown runs out. Control goes round from OnShown to SendPlayerRankingRequest,
 * PlayerRankingResponse and Counter, which on expiry sets mIsFinishedTime and calls OnShown again.
 * mLeaderboardData is the record shared with the adapter, and mIsFinishedTime marks it as out of
 * date until a readable reply clears it. The three kinds share this path and differ in route,
 * request body, ordering, header and the third column of the player's own line.
 */
#include "social/server_leaderboard_panel.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/json/json.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "social/friend_detail_panel.h"
#include "social/leaderboard_rules.h"
#include "web/player_data.h"
#include "records/web/leaderboard_response.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace Routes = QuendraService::WebRoutes;

void ServerLeaderboardPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
}

// On the first showing the request goes out and its reply sets up the list. Later, a list that is
// not initialized is either filled from the held rows or, when the countdown has run out, waits
// for a fresh reply. CheckForUserRankShow runs on every showing that has a list.
void ServerLeaderboardPanel::OnShown() {
    if (bShownForFirstTime) {
        bShownForFirstTime = false;
        SendPlayerRankingRequest();
    }
    LeaderboardScrollItemAdapter* list = Adapter.Get();
    if (list && !list->IsAdapterInited && mLeaderboardData) {
        if (mIsFinishedTime) SendPlayerRankingRequest();
        else list->Initialize(mLobbyManager, mLeaderboardData);
    }
    if (list) list->CheckForUserRankShow();
}

void ServerLeaderboardPanel::SendPlayerRankingRequest() {
    if (!mWebConnection) return;
    const bool season = mKind == LeaderboardKind::Season;
    // The season has a route of its own; country and global share the other route and are told
    // apart by the body, "2" or "3".
    const std::string body = season ? "1" : mKind == LeaderboardKind::Country ? "2" : "3";
    mWebConnection->PostData(std::string(season ? Routes::GetSeasonLeaderboard : Routes::GetLeaderboard), body,
                             [self = Ref<ServerLeaderboardPanel>(this)](const ResponseResult& reply) {
                                 if (ServerLeaderboardPanel* panel = self.Get()) panel->PlayerRankingResponse(reply);
                             });
}

// A failed or unreadable reply changes nothing: the old rows stay, no countdown starts, and
// mIsFinishedTime is kept, so a later OnShown can ask again.
void ServerLeaderboardPanel::PlayerRankingResponse(const ResponseResult& reply) {
    if (reply.Status != QuendraService::ResponseCode::Success) return;
    const auto read = Json::Read<QuendraService::LeaderboardResponse>(reply.Data);
    if (!read.Ok() || !read.Value().LeaderboardData) {
        Logger::LogWarning("ServerLeaderboardPanel: unreadable ranking reply");
        return;
    }
    const QuendraService::LeaderboardData& data = *read.Value().LeaderboardData;
    auto rows = std::make_shared<LeaderboardRows>();
    rows->RankingPlayers = data.RankingPlayers.value_or(std::vector<QuendraService::LeagueUserData>{});
    rows->User = data.User;
    LeaderboardScrollItemAdapter* list = Adapter.Get();
    if (mKind == LeaderboardKind::Season) {
        // The in-place update keeps the data record given at set-up, own line included.
        if (mIsFinishedTime && list && mLeaderboardData) list->UpdateItems(*rows);
        else {
            mLeaderboardData = rows;
            if (list) list->Initialize(mLobbyManager, mLeaderboardData);
        }
        if (!mLeaderboardData) mLeaderboardData = rows;
        mIsFinishedTime = false;
    } else {
        // Country and global rows are sorted here before the list sees them; season rows keep the
        // order of the reply.
        LeaderboardRules::OrderByRank(rows->RankingPlayers);
        mLeaderboardData = rows;
        mIsFinishedTime = false;
        if (list) list->Initialize(mLobbyManager, mLeaderboardData);
    }
    mNextCalculationTime = data.NextCalculationTime;
    UpdataLeagueUI();
    // The countdown runs on the lobby manager if that is a Behaviour, otherwise on this panel, so
    // Counter holds the panel through a Ref and does not count on it still being there after a
    // wait.
    if (auto* runner = dynamic_cast<Behaviour*>(mLobbyManager)) runner->StartCoroutine(Counter());
    else StartCoroutine(Counter());
    // The pinned line is written from the fresh reply; a reply without an own line leaves the
    // container as it was.
    if (rows->User) {
        GetUserStats(*rows);
        ActivateUserStatsContainer(true);
    }
}

void ServerLeaderboardPanel::UpdataLeagueUI() {
    if (UI::Text* header = SeasonText.Get()) {
        if (mKind == LeaderboardKind::Season) {
            // The season number stays 0 while the login data or its season record is missing.
            std::int16_t index = 0;
            if (mWebConnection && mWebConnection->PlayerData && mWebConnection->PlayerData->LoginData &&
                mWebConnection->PlayerData->LoginData->SeasonData)
                index = mWebConnection->PlayerData->LoginData->SeasonData->SeasonIndex;
            header->SetText(
                Localization::Format("{0} {1}", {Localization::Localize("ID_Season"), std::to_string(index)}));
        } else {
            header->SetText(Localization::Localize("ID_Week") + " " +
                            std::to_string(LeaderboardRules::WeekOfYear(UtcNow())));
        }
        if (Transform* parent = header->GetTransform()->Parent()) parent->GetGameObject()->SetActive(true);
    }
    WriteCountdown();
}

void ServerLeaderboardPanel::WriteCountdown() {
    UI::Text* countdown = CountdownText.Get();
    if (!countdown) return;
    const LeaderboardRules::Countdown left = LeaderboardRules::CountdownOf(mNextCalculationTime, UtcNow());
    countdown->SetText(
        Localization::Format(Localization::Localize("ID_NextUpdateXXX"),
                             {std::to_string(left.Days), std::to_string(left.Hours), std::to_string(left.Minutes)}));
}

// Expiry is noticed at the first step after it: with 90 seconds left at the start, the check at 60
// seconds still finds 30 left and writes them, and the check at 120 seconds finds the time run
// out. The loop also ends when the panel is gone.
Routine ServerLeaderboardPanel::Counter() {
    const Ref<ServerLeaderboardPanel> self(this);
    // A reply that arrives while its tab is hidden writes the countdown once and starts no countdown.
    if (!GetGameObject()->ActiveInHierarchy()) co_return;
    WriteCountdown();
    co_await Wait::RealSeconds(COUNTDOWN_STEP_SECONDS);
    while (ServerLeaderboardPanel* panel = self.Get()) {
        if ((panel->mNextCalculationTime - panel->UtcNow()).Ticks < 0) {
            panel->mIsFinishedTime = true;
            // Clearing IsAdapterInited is what lets OnShown pass its test and send the new
            // request; this coroutine then ends, since the reply starts the next countdown.
            if (LeaderboardScrollItemAdapter* list = panel->Adapter.Get()) list->IsAdapterInited = false;
            panel->OnShown();
            co_return;
        }
        panel->WriteCountdown();
        co_await Wait::RealSeconds(COUNTDOWN_STEP_SECONDS);
    }
}

// Writes the player's own line from the ranking, taking name, flag and picture from the session's
// user data when present. Without that data the ranking's name is used and neither image is
// requested.
void ServerLeaderboardPanel::GetUserStats(const LeaderboardRows& data) {
    if (!data.User || data.User->UserId.empty() || !mWebConnection) return;
    const QuendraService::LeagueUserData& own = *data.User;
    const QuendraService::UserData* me = mWebConnection->PlayerData && mWebConnection->PlayerData->UserData
                                             ? mWebConnection->PlayerData->UserData.get()
                                             : nullptr;
    const Ref<ServerLeaderboardPanel> self(this);
    if (me)
        mWebConnection->DownloadFlagTexture(WebApiConnection::FlagType::Square, me->Location, GetInstanceID(),
                                            me->FlagShown, [self](const TexturePtr& texture) {
                                                ServerLeaderboardPanel* panel = self.Get();
                                                UI::RawImage* flag = panel ? panel->FlagImage.Get() : nullptr;
                                                if (!flag) return;
                                                flag->SetTexture(texture);
                                                flag->SetEnabled(true);
                                            });
    if (UI::Image* trend = TrendImage.Get()) {
        const LeaderboardRules::TrendLook look = LeaderboardRules::TrendOf(own.Trend);
        trend->SetOverrideSprite(look.StableSprite ? StableTrendImage : nullptr);
        trend->SetColor(look.Tint);
        trend->GetTransform()->SetLocalEulerAngles({0, 0, look.RotationZ});
    }
    const auto write = [](UI::Text* text, const std::string& value) {
        if (!text) return;
        text->SetText(value);
        text->SetColor(LeaderboardRules::OwnColor);
    };
    write(PlayerNameText.Get(), me ? me->Name : own.Name);
    write(OrderText.Get(), std::to_string(own.Rank));
    // The third column is the pass rank for the season and Elo otherwise: with rank 12 and Elo
    // 1450 the season line shows 12 and the others 1450.
    write(RankText.Get(),
          std::to_string(mKind == LeaderboardKind::Season ? std::int32_t{own.UserKorvelPassRank} : own.Elo));
    if (me)
        mWebConnection->DownloadProfileTexture(
            [self](const TexturePtr& texture) {
                ServerLeaderboardPanel* panel = self.Get();
                UI::RawImage* picture = panel ? panel->ProfileImage.Get() : nullptr;
                if (!picture) return;
                picture->SetTexture(texture);
                picture->SetEnabled(true);
            },
            GetInstanceID(), me->ImageUrl, me->AppleId, me->FacebookId, false);
}

void ServerLeaderboardPanel::OnUserStatsClicked() {
    if (!mLeaderboardData || !mLeaderboardData->User) return;
    const QuendraService::LeagueUserData& own = *mLeaderboardData->User;
    // The card gets the display name, or the plain name when that is empty.
    FriendDetailPanel::OpenPlayerCard(mLobbyManager, own.UserId, own.DisplayName.empty() ? own.Name : own.DisplayName);
}

void ServerLeaderboardPanel::ActivateUserStatsContainer(bool active) {
    if (GameObject* container = UserStatsContainer.Get()) container->SetActive(active);
}

} // namespace Quendra
