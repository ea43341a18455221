#pragma once
#include <vector>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/routine.h"
#include "records/web/chest_item_data.h"
#include "records/web/purchasable_item_data.h"

namespace Quendra {

class ChestItemScrollAdapter;
class KorvelButton;
class LobbyManager;
struct ResponseResult;
namespace UI {
class Image;
class Text;
} // namespace UI

// The chest page: a chest's name, how many the player has, its price and what it can hold, and the open
// button (shown when the page was opened from the inventory). Opening plays the chest's shake, then asks
// the game server for the rewards, which the reward popups show one line at a time. Main thread only.
class OpenChestPanel : public KorvelPanel {
public:
    // How long the chest shakes before the reward request goes out.
    static constexpr float OpeningSeconds = 0.6f;

    OpenChestPanel() = default;
    OpenChestPanel(const OpenChestPanel& other) : KorvelPanel(other) {}

    Ref<UI::Text> ChestTitle;
    Ref<UI::Text> RemainingText;
    Ref<UI::Text> TextPrice;
    Ref<UI::Image> ImagePriceType;
    Ref<UI::Image> ChestImage;
    // The rewards the chest can give.
    Ref<ChestItemScrollAdapter> ContentsList;
    Ref<KorvelButton> OpenButton;

    QuendraService::PurchasableItemData ChestData;
    std::vector<QuendraService::ChestItemData> ChestItemList;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void OnShown(bool visibleAtBackground) override;
    void OnHide() override;

    void UpdateOpenChestPanel(const QuendraService::PurchasableItemData& chest);
    void OnOpenChestButtonClicked();
    void OnOpenChestAnimationCompleted();
    void GetChestInfoResponse(const ResponseResult& reply);
    void GetChestRewardResponse(const ResponseResult& reply);
    // A reward popup closed: the open button follows the count left.
    void OnOpenChestItemConfirmed();
    int Remaining() const { return mRemaining; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LobbyManager* Lobby() const;
    void ShowContents();
    void SetRemaining(int count);
    void OnItemBought() { SetRemaining(mRemaining + 1); }
    Routine OpeningRoutine();

    int mRemaining = 0;
    bool mOpening = false;
    // Contents that arrived before the page was on screen, shown when it is.
    bool mContentsPending = false;
};

} // namespace Quendra
