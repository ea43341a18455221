#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "platform/json/date_time.h"
#include "platform/render/sprite.h"
#include "progression/korvel_pass_rewards.h"

namespace QuendraService {
struct SeasonData;
}

namespace Quendra {

class KorvelButton;
class KorvelPassItemDetail;
class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// One reward slot of the track: the reward's text, its amount badge and the lock or tick.
struct PassItem {
    Ref<GameObject> Root;
    Ref<UI::Text> ItemText;
    Ref<UI::Text> CurrencyText;
    Ref<GameObject> LockObject;
    Ref<GameObject> TickObject;
    Ref<KorvelButton> Button;
};

// One rank of a page: its number, its free reward and its paid rewards.
struct KorvelPassRewardItem {
    Ref<UI::Text> RankText;
    PassItem FreePassItem;
    std::vector<PassItem> KorvelPassItems;
};

// The season pass's reward track, five ranks a page, with the rank, the stars toward the next one, the days
// left and, past the table's last rank, the page of repeating rewards. It posts nothing: the server grants
// every reward as ranks are reached. Main thread.
class KorvelPassRewardPanel : public KorvelPanel {
public:
    KorvelPassRewardPanel() = default;
    KorvelPassRewardPanel(const KorvelPassRewardPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> PassAndSeasonText, SeasonDayText, StarCountText, NextRankText, RankText, PageText, TotalPageText,
        GetTierText;
    Ref<UI::Text> FreePassRewardText, FreePassTrophyText, KorvelPassRewardText;
    // The pane that describes the reward tapped last.
    Ref<KorvelPassItemDetail> ItemDetail;
    std::vector<Ref<UI::Image>> Stars;
    SpritePtr ActiveStar, InActiveStar;
    Ref<GameObject> UpgradeNowObject, PurchaseRankObject, KorvelPassLockObject, KorvelPassPlusObject;
    std::vector<KorvelPassRewardItem> PassItems;

    // Whole days from now to the season's end, never below 0.
    static int GetSeasonDay(const QuendraService::SeasonData& season, const DateTime& utcNow);

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShown(bool visibleAtBackground) override;
    void HidePanel() override;
    void SetupRewardData();
    void SetupUI();
    void UpdateStarsPanel(int starCount);
    void UpdatePassItems();
    void ShowPlusReward();
    void OnNextPageButtonClicked();
    void OnPreviosPageButtonClicked();
    void OnUpgradeNowButtonClicked();
    void OnPurchaseRankButtonClicked();
    void OnAboutButtonClicked();
    void PassItemButtonClicked(const QuendraService::ItemDetailData& data);

    int CurrentPage() const { return mCurrentPage; }
    int PageCount() const { return mPageCount; }
    bool IsPlusPageShown() const;

private:
    LobbyManager* Lobby() const;
    KorvelPassRewards::Season CurrentSeason() const;
    int Rank() const;
    void FillSlot(PassItem& slot, const QuendraService::SeasonRewardData* reward);
    // Why a locked slot's reward is not the player's: the pass it needs, else the rank; empty when reached.
    std::string LockReason(const QuendraService::SeasonRewardData& reward, KorvelPassRewards::SlotMarks marks) const;

    std::map<int, QuendraService::SeasonRewardData> mFreePassItems;
    std::map<int, std::vector<QuendraService::SeasonRewardData>> mKorvelPassItems;
    std::optional<QuendraService::ItemDetailData> mPreviousData;
    // The reward whose detail shows, for its lock to follow the rank.
    std::optional<QuendraService::SeasonRewardData> mSelectedReward;
    int mCurrentPage = 1;
    int mPageCount = 1;
};

} // namespace Quendra
