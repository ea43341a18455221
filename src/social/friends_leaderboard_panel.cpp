/*
 * Fetches the ranking among friends and hands it to the scroll list. The first OnShown sends the
 * request; the reply is kept as shared rows, sorted by Elo and passed to the adapter, or a notice
 * is shown when it holds nobody. Later shows reuse the kept rows.
 */
#include "social/friends_leaderboard_panel.h"

#include "frame/log/logger.h"
#include "platform/engine/game_object.h"
#include "platform/json/json.h"
#include "social/leaderboard_rules.h"
#include "records/web/friends_ranking_data.h"
#include "records/web/web_routes.h"
#include "web/web_api_connection.h"

namespace Quendra {

void FriendsLeaderboardPanel::OnShown() {
    if (bShownForFirstTime) {
        // The flag falls before the request goes out, so later shows do not send it again,
        // whatever the reply was.
        bShownForFirstTime = false;
        SendPlayerRankingRequest();
    }
    // Covers rows that are already here while the list has not finished its set-up.
    LeaderboardScrollItemAdapter* list = FriendsLeaderboardAdapter.Get();
    if (list && !list->IsAdapterInited && mFriendsRankingData && !mFriendsRankingData->RankingPlayers.empty())
        list->Initialize(mLobbyManager, mFriendsRankingData);
}

void FriendsLeaderboardPanel::SendPlayerRankingRequest() {
    if (!mWebConnection) return;
    mWebConnection->PostData(std::string(QuendraService::WebRoutes::GetFriendsRanking), "\"friendranking\"",
                             [self = Ref<FriendsLeaderboardPanel>(this)](const ResponseResult& reply) {
                                 if (FriendsLeaderboardPanel* panel = self.Get()) panel->PlayerRankingResponse(reply);
                             });
}

void FriendsLeaderboardPanel::PlayerRankingResponse(const ResponseResult& reply) {
    // Only a successful reply has its body parsed; otherwise the reader gets a JSON null and the
    // status test below ends the method.
    const auto read = Json::Read<QuendraService::FriendsRankingData>(
        reply.Status == QuendraService::ResponseCode::Success ? reply.Data : std::string("null"));
    if (reply.Status != QuendraService::ResponseCode::Success || !read.Ok()) {
        Logger::Log("Friends leaderboard data fetch failed!");
        return;
    }
    mFriendsRankingData = std::make_shared<LeaderboardRows>();
    mFriendsRankingData->RankingPlayers =
        read.Value().RankingPlayers.value_or(std::vector<QuendraService::LeagueUserData>{});
    if (mFriendsRankingData->RankingPlayers.empty()) {
        if (GameObject* notice = NoFriendsInfo.Get()) notice->SetActive(true);
        return;
    }
    if (GameObject* notice = NoFriendsInfo.Get()) notice->SetActive(false);
    // The rows are sorted before the list gets them, because the friends list numbers its rows by
    // position.
    LeaderboardRules::OrderByElo(mFriendsRankingData->RankingPlayers);
    if (LeaderboardScrollItemAdapter* list = FriendsLeaderboardAdapter.Get())
        list->Initialize(mLobbyManager, mFriendsRankingData);
}

} // namespace Quendra
