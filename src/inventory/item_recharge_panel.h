#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "frame/panels/korvel_panel.h"
#include "platform/json/guid.h"
#include "records/web/user_item_data.h"
#include "records/web/video_ad_type.h"

namespace Quendra {

class KorvelButton;
class LobbyManager;
namespace UI {
class Image;
class Text;
} // namespace UI

// The lobby popup that recharges items which ran out of charge in a match, one item at a time, with
// rewarded videos: each video adds the charges the game server named for the item, until it is full or no
// video is left; then the next item. The server learns the charges through the video's reward claim.
// Main thread.
class ItemRechargePanel : public KorvelPanel {
public:
    // The state of the item shown.
    enum class RechargeState { Default = 0, RechargeAgain = 1, Done = 2 };
    struct ItemRechargeData {
        // The owned entry as shown (the session's list may be replaced meanwhile; its charge is written there by id).
        QuendraService::UserItemData UserItem;
        std::int32_t RechargeAmount = 0;
    };

    ItemRechargePanel() = default;
    ItemRechargePanel(const ItemRechargePanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> ItemNameText, DescriptionText, CurrentChargeText, RechargeButtonText;
    Ref<UI::Image> CurrentChargeImage, ItemImage;
    Ref<UI::Image> PowerImage, SpinImage, HelperImage, TimeImage;
    Ref<GameObject> RechargeButtonContainer, ContinueButtonContainer;
    // The item picture by picture name (the scene's generated pictures).
    std::function<SpritePtr(const std::string&)> ItemSprite;
    // Whether a video of a placement is ready, and the one that shows it (the video manager's by default).
    std::function<bool(QuendraService::VideoAdType)> IsVideoAdReady;
    std::function<void(QuendraService::VideoAdType, Guid)> ShowVideoAd;

    using KorvelPanel::Initialize;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void SetRechargeAmounts(const std::map<Guid, std::int32_t>& amounts) { mRechargeAmounts = amounts; }
    const std::map<Guid, std::int32_t>& RechargeAmounts() const { return mRechargeAmounts; }
    void ShowPanel() override;

    void OnRechargeButtonClicked();
    // A video's reward arrived (any placement): the shown item gains its charges.
    void OnVideoAdRewardArrived(QuendraService::VideoAdType videoAdType);
    void OnContinueButtonClicked();

    const std::vector<ItemRechargeData>& OrderedItems() const { return mOrderedItems; }
    int CurrentItemIndex() const { return mCurrentItemIndex; }
    RechargeState State() const { return mRechargeState; }

private:
    LobbyManager* Lobby() const;
    void UpdateUI(const ItemRechargeData& data, RechargeState state);
    bool VideoReady() const;
    QuendraService::UserItemData* SessionItem(const Guid& itemId) const;

    std::map<Guid, std::int32_t> mRechargeAmounts;
    std::vector<ItemRechargeData> mOrderedItems;
    int mCurrentItemIndex = 0;
    RechargeState mRechargeState = RechargeState::Default;
    // The reward handler is on the video manager's one-shot event: a tap whose video brought nothing
    // leaves it there, and a further tap adds no second one (which would count a reward twice).
    bool mRewardSubscribed = false;
};

} // namespace Quendra
