#pragma once
#include <optional>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "progression/korvel_pass_rewards.h"
#include "records/web/item_detail_data.h"
#include "records/web/item_offer_type.h"
#include "records/web/rank_up_data.h"

namespace Quendra {

class KorvelButton;
class KorvelPassItemDetail;
class LobbyManager;
class PlayerData;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// One cell of the rank-and-reward list.
struct PurchaseRankAndRewardCell {
    Ref<GameObject> Root;
    Ref<UI::Image> RarityImage;
    Ref<UI::Text> ItemTitle;
    Ref<UI::Image> ItemImage;
    Ref<KorvelButton> ItemButton;
};

// The list of rewards beside the detail pane; it shows the newest rewards when they outnumber its cells.
class PurchaseRankAndRewardScrollItemAdapter : public KorvelBehaviour {
public:
    PurchaseRankAndRewardScrollItemAdapter() = default;
    PurchaseRankAndRewardScrollItemAdapter(const PurchaseRankAndRewardScrollItemAdapter& other)
        : KorvelBehaviour(other) {}

    std::vector<PurchaseRankAndRewardCell> Cells;
    std::function<SpritePtr(const std::string&)> ItemSprite;

    void UpdateItems(LobbyManager* lobby, const std::vector<QuendraService::ItemDetailData>& items,
                     std::function<void(const QuendraService::ItemDetailData&)> onTap);
    void Clear();
    const std::vector<QuendraService::ItemDetailData>& Datas() const { return mDatas; }

private:
    std::vector<QuendraService::ItemDetailData> mDatas;
};

// The season pass's rank purchase and the reveal of the rewards that ranks brought. Purchase: a pass owner
// picks a number of ranks, sees what they bring and buys them with gold ("items/buyranks/"). Rewards: after
// a rank-up, a pass offer or a purchase that earned something, the new rewards come one per press of the
// next button. The server grants every reward; the panel only lists them. Main thread.
class PurchaseRankAndRewardPanel : public KorvelPanel {
public:
    PurchaseRankAndRewardPanel() = default;
    PurchaseRankAndRewardPanel(const PurchaseRankAndRewardPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> TitleText, DescriptionText, RankText, PriceText, RewardCountText, NextText;
    Ref<KorvelButton> PurchaseButton, NextButton;
    Ref<GameObject> PurchaseRankBottomContainer, KorvelPassUpgradedBottomContainer;
    Ref<PurchaseRankAndRewardScrollItemAdapter> PurchaseTierScrollItemAdapter;
    Ref<KorvelPassItemDetail> ItemDetail;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShown(bool visibleAtBackground) override;
    void HidePanel() override;
    void OnHide() override;
    void ShowPopup(const UI::PopupQueueItem& popupQueueItem) override;

    // Whether ranks previousRank+1..currentRank bring anything but trophies.
    static bool CheckRankForReward(int previousRank, int currentRank, const PlayerData* player);
    void SetPanelConfiguration(const QuendraService::RankUpData& rankUpData);
    void SetKorvelPassUpgradeOfferSettings(int startIndex, QuendraService::ItemOfferType offerType,
                                           int rankBeforeResponse);
    void SetKorvelPassUpgradeSettings(int startIndex);

    void OnPlusRankButtonClick();
    void OnMinusRankButtonClick();
    void OnPurchaseRankButtonClicked();
    void OnNextButtonClicked(bool newInKorvelPass);
    void OnShowItemButtonClicked(const QuendraService::ItemDetailData& reward);
    void OnBuyRankResponse(const ResponseResult& reply);

    bool IsRewardsMode() const { return mRankGained; }
    int RankValue() const { return mRankValue; }
    int CurrentRankPrice() const { return mCurrentRankPrice; }
    int RewardIndex() const { return mRewardIndex; }
    int AllRewardItemCount() const { return mAllRewardItemCount; }
    bool IsNextButtonVisible() const { return mIsNextButtonVisible; }
    const std::vector<QuendraService::ItemDetailData>& RewardList() const { return mItemDetailDataList; }

protected:
    void OnDestroy() override;

private:
    LobbyManager* Lobby() const;
    PlayerData* Player() const;
    int Rank() const;
    void UpdateUI();
    void UpdateScrollAdapter(const std::vector<QuendraService::ItemDetailData>& list);
    void OnUserDataUpdated();
    void WaitForUserData();

    bool mRankGained = false;
    bool mNewInKorvelPass = false;
    int mRewardIndex = 0;
    int mAllRewardItemCount = 0;
    std::optional<QuendraService::ItemDetailData> mPreviousData;
    int mRankValue = 1;
    int mRankPrice = 0;
    int mCurrentRankPrice = 0;
    int mRankBeforeResponse = 0;
    std::vector<QuendraService::ItemDetailData> mItemDetailDataList;
    bool mIsNextButtonVisible = false;
    bool mIsTopBarUpdated = false;
    // The lobby whose user-data refresh is awaited, if any.
    Ref<LobbyManager> mSubscribedLobby;
};

} // namespace Quendra
