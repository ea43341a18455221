#pragma once
#include <memory>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "social/leaderboard_scroll_item_adapter.h"
#include "web/response_result.h"

namespace Quendra {

// The ranking among the player's friends (tab 1 of the leaderboards page): fetched once per lobby load,
// listed by Elo, a notice when there is nobody to rank. Not registered with the lobby.
class FriendsLeaderboardPanel : public KorvelPanel {
public:
    FriendsLeaderboardPanel() = default;
    FriendsLeaderboardPanel(const FriendsLeaderboardPanel& other) : KorvelPanel(other) {}

    Ref<LeaderboardScrollItemAdapter> FriendsLeaderboardAdapter;
    Ref<GameObject> NoFriendsInfo;

    using KorvelPanel::OnShown;
    void OnShown();
    void SendPlayerRankingRequest();
    void PlayerRankingResponse(const ResponseResult& reply);
    const std::shared_ptr<LeaderboardRows>& FriendsRankingData() const { return mFriendsRankingData; }

private:
    std::shared_ptr<LeaderboardRows> mFriendsRankingData;
    bool bShownForFirstTime = true;
};

} // namespace Quendra
