// The lobby's reward popups through the popup queue, the item detail popup, the top bar refresh and the
// item screens' sprites; the buy flow itself is the Shop's.
#include <algorithm>
#include <cctype>

#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "lobby/top_bar.h"
#include "platform/ui/image.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "frame/tools/other_extensions.h"

namespace Quendra {

namespace {

using QuendraService::PriceType;

// Picks a sprite without reading past the list: an index outside it goes to the nearest end, so 5
// in a list of three gives the last one. An empty list gives null, which the callers pass on.
SpritePtr At(const std::vector<SpritePtr>& sprites, int index) {
    if (sprites.empty()) return nullptr;
    return sprites[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(sprites.size()) - 1))];
}

SpritePtr SpriteOf(const TexturePtr& texture) { return OtherExtensions::CreateSpriteFromTexture2D(texture); }

} // namespace

void LobbyManager::ShowRewards(const std::vector<QuendraService::ItemDetailData>& rewards, bool highPriority,
                               std::optional<std::string> title, SpritePtr sprite) {
    UI::PopupQueueManager* queue = PopupQueue();
    if (!queue) return;
    // Queued first and engaged after, so the new entry is already there when the queue is set
    // going.
    queue->AddToQueue(PanelType::RewardPopup, rewards, title, sprite, highPriority);
    queue->EngagePopupQueue();
}

void LobbyManager::ShowVideoRewards(const std::vector<QuendraService::ItemDetailData>& rewards,
                                    QuendraService::VideoAdType videoAdType, VideoAdAction videoAdWatchedAction,
                                    VideoAdAction videoAdResponseAction, std::optional<std::string> title,
                                    SpritePtr sprite) {
    // Both are checked before the page changes; otherwise the player could land on a popup that
    // nothing fills. Unlike ShowRewards, this goes straight to the popup, past the queue.
    if (!GetPanel(PanelType::RewardPopup) || !ShowVideoRewardsOnPopup) return;
    GoToPanel(PanelType::RewardPopup);
    ShowVideoRewardsOnPopup(rewards, videoAdType, std::move(videoAdWatchedAction), std::move(videoAdResponseAction),
                            std::move(title), std::move(sprite));
}

void LobbyManager::OnVideoRewardButtonClicked() {
    if (ChipPanelVideoRewardClicked) ChipPanelVideoRewardClicked();
}

void LobbyManager::ShowItemDetail(const QuendraService::ItemDetailData& itemDetailData) {
    KorvelPanel* popup = GetPanel(PanelType::ItemDetailPopupPanel);
    if (!popup) return;
    GoToPanel(PanelType::ItemDetailPopupPanel);
    popup->ShowPopup(UI::PopupQueueItem(PanelType::ItemDetailPopupPanel, itemDetailData, std::nullopt, nullptr));
}

void LobbyManager::UpdateTopBar() {
    // The type is written with its namespace because the member TopBar hides it inside this class.
    if (Quendra::TopBar* bar = TopBar.Get()) {
        bar->UpdateData();
        bar->LoadProfilePicture();
    }
}

// One sprite for every ten points: 57 gives sprite 5, and 100 or more gives sprite 10. At clamps
// again if fewer than eleven sprites are set.
SpritePtr LobbyManager::GetStatBarSprite(int stat) const { return At(Bars, std::clamp(stat / 10, 0, 10)); }
void LobbyManager::SetStatBars(const std::array<UI::Image*, 4>& bars, const QuendraService::ItemData& item) const {
    // The order has to match the bars the caller passes: power, spin, helper, time.
    const int stats[] = {item.Power, item.Spin, item.Helper, item.Time};
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (bars[i]) bars[i]->SetSprite(GetStatBarSprite(stats[i]));
}

SpritePtr LobbyManager::GetStatPassiveBarSprite(int stat) const {
    return At(PassiveBars, std::clamp(stat / 10, 0, 10));
}

// Up to 14 charges take sprite 0, 15 to 49 sprite 1, and 50 or more sprite 2.
SpritePtr LobbyManager::GetChargeAmountSprite(int charges) const {
    if (charges <= 14) return At(ChargeSprites, 0);
    return At(ChargeSprites, charges >= 50 ? 2 : 1);
}

SpritePtr LobbyManager::GetPriceSprite(PriceType priceType) const {
    const TexturePtr texture = GetPriceTexture(priceType);
    return texture ? SpriteOf(texture) : nullptr;
}

SpritePtr LobbyManager::GetRaritySprite(const QuendraService::ItemData* item) const {
    // Without an item the second sprite is used, or the only one if the list holds just one.
    return At(RaritySprites, item ? static_cast<int>(item->ItemRarity) : 1);
}

} // namespace Quendra
