#pragma once
#include <functional>
#include <memory>
#include <optional>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/json/date_time.h"
#include "platform/render/sprite.h"
#include "social/leaderboard_scroll_item_adapter.h"
#include "web/response_result.h"

namespace Quendra {

namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI

// One server ranking of the leaderboards page (season, country or global): fetched on its first showing
// and again when its countdown to the server's next calculation runs out, listed with the player's own
// line pinned. Not registered with the lobby; the page shows it as a tab.
class ServerLeaderboardPanel : public KorvelPanel {
public:
    ServerLeaderboardPanel() = default;
    ServerLeaderboardPanel(const ServerLeaderboardPanel& other) : KorvelPanel(other) {}

    // Minutes between countdown updates, in seconds of real time.
    static constexpr float COUNTDOWN_STEP_SECONDS = 60.0f;

    Ref<LeaderboardScrollItemAdapter> Adapter;
    Ref<UI::Text> SeasonText;
    Ref<UI::Text> CountdownText;
    Ref<GameObject> UserStatsContainer;
    Ref<UI::Text> OrderText;
    Ref<UI::Text> PlayerNameText;
    Ref<UI::Text> RankText;
    Ref<UI::Image> TrendImage;
    Ref<UI::RawImage> ProfileImage;
    Ref<UI::RawImage> FlagImage;
    SpritePtr StableTrendImage;
    // The clock of the countdown and the header's week.
    std::function<DateTime()> UtcNow = [] { return DateTime::UtcNow(); };

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // Shown as the page's tab (or again after a countdown ran out).
    void OnShown();
    void SendPlayerRankingRequest();
    void PlayerRankingResponse(const ResponseResult& reply);
    void UpdataLeagueUI();
    void GetUserStats(const LeaderboardRows& data);
    void ActivateUserStatsContainer(bool active);
    // The pinned line opens the player's own card, as a row does.
    void OnUserStatsClicked();

    LeaderboardKind Kind() const { return mKind; }
    const std::shared_ptr<LeaderboardRows>& LeaderboardData() const { return mLeaderboardData; }
    bool IsFinishedTime() const { return mIsFinishedTime; }
    bool IsShownForFirstTime() const { return bShownForFirstTime; }

protected:
    explicit ServerLeaderboardPanel(LeaderboardKind kind) : mKind(kind) {}

private:
    Routine Counter();
    void WriteCountdown();

    LeaderboardKind mKind = LeaderboardKind::Global;
    std::shared_ptr<LeaderboardRows> mLeaderboardData;
    DateTime mNextCalculationTime;
    bool bShownForFirstTime = true;
    bool mIsFinishedTime = false;
};

// The ranking of the current season (tab 0): the server's order, the season-pass rank as third column.
class SeasonLeaderboardPanel : public ServerLeaderboardPanel {
public:
    SeasonLeaderboardPanel() : ServerLeaderboardPanel(LeaderboardKind::Season) {}
};

// The ranking of the player's country (tab 2).
class CountryLeaderboardPanel : public ServerLeaderboardPanel {
public:
    CountryLeaderboardPanel() : ServerLeaderboardPanel(LeaderboardKind::Country) {}
};

// The ranking of all players (tab 3).
class GlobalLeaderboardPanel : public ServerLeaderboardPanel {
public:
    GlobalLeaderboardPanel() : ServerLeaderboardPanel(LeaderboardKind::Global) {}
};

} // namespace Quendra
