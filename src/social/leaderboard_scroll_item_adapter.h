#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_base_params.h"
#include "frame/widgets/korvel_scroll_adapter.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/render/sprite.h"
#include "records/web/league_user_data.h"

namespace Quendra {

class ILobbyPanelHost;
namespace UI {
class Image;
class RawImage;
class RectTransform;
class Text;
} // namespace UI

// The four rankings of the leaderboards page, which share one list and differ as listed in Traits.
enum class LeaderboardKind { Season = 0, Friends = 1, Country = 2, Global = 3 };

// The rows a ranking list shows: its lines, and the player's own line for the pinned-line test.
struct LeaderboardRows {
    std::vector<QuendraService::LeagueUserData> RankingPlayers;
    std::optional<QuendraService::LeagueUserData> User;
};

// The list's parameters: the scene's (scroll view, row maker, stable sprite) and the page's.
struct LeaderboardParams : KorvelBaseParams {
    // Makes one row object under the content; every row has the template's height.
    std::function<UI::RectTransform*(UI::RectTransform* parent)> MakeRow;
    float RowHeight = 100;
    SpritePtr StableTrendImage;
    std::shared_ptr<LeaderboardRows> LeaderboardData;
    ILobbyPanelHost* LobbyManager = nullptr;
    // The kind panel: its pinned line, and the owner of the rows' pictures.
    std::function<GameObject*()> UserStatsContainer;
    std::function<void(bool)> ActivateUserStatsContainer;
    int OwnerId = 0;
};

// One row object and the line it shows now.
class LeaderboardRowHolder : public KorvelAbstractViewHolder {
public:
    std::string HolderId;
    Ref<UI::Text> RankText;
    Ref<UI::Image> TrendImage;
    Ref<UI::RawImage> ProfileImage;
    Ref<UI::Text> NameText;
    Ref<UI::RawImage> FlagImage;
    Ref<UI::Text> EloText;
    Ref<UI::Image> HighlightImage;
    std::int32_t Rank = 0;

    void CollectViews() override;
};

// The recycled list object of one ranking.
class LeaderboardScrollRectAdapter : public KorvelScrollAdapter<LeaderboardParams, LeaderboardRowHolder> {
public:
    LeaderboardKind Kind = LeaderboardKind::Global;
    // The pinned-line test over the rows in view.
    void CheckForUserRankShow();
    void OpenPlayerCard(const LeaderboardRowHolder& holder);

protected:
    std::unique_ptr<LeaderboardRowHolder> CreateViewsHolder(int itemIndex) override;
    void UpdateViewsHolder(LeaderboardRowHolder* holder) override;
    float GetItemSize(int) override { return Parameters.RowHeight; }
    void SetNavigations() override;
    void LinkControlsAround();
    // The rows move with every scroll: the pinned line follows them.
    void LateUpdate() override;
};

// The list component of one ranking tab: sets its list object up a few frames after it is given data,
// and updates it in place (season). Routines run on the lobby manager, so they finish while hidden.
class LeaderboardScrollItemAdapter : public KorvelBehaviour {
public:
    LeaderboardScrollItemAdapter() = default;
    LeaderboardScrollItemAdapter(const LeaderboardScrollItemAdapter& other)
        : KorvelBehaviour(other), Kind(other.Kind), AdapterParams(other.AdapterParams) {}

    // Frames between the list object's creation and its set-up.
    static constexpr int SETUP_FRAMES = 3;

    LeaderboardKind Kind = LeaderboardKind::Global;
    bool IsAdapterInited = false;
    LeaderboardParams AdapterParams;

    void Initialize(ILobbyPanelHost* lobbyManager, std::shared_ptr<LeaderboardRows> data);
    // Season: replaces the rows of the data given at set-up and scrolls to the top.
    void UpdateItems(const LeaderboardRows& data);
    void CheckForUserRankShow();
    LeaderboardScrollRectAdapter* ListObject() const { return _adapter.Get(); }

protected:
    void OnDestroy() override;

private:
    Routine SetUp(Ref<LeaderboardScrollRectAdapter> list);

    Ref<LeaderboardScrollRectAdapter> _adapter;
};

} // namespace Quendra
