/*
 * Walks the reward list in order and adds one popup per entry, so an empty list adds none.
 */
#include "modes/challenge_reward_popups.h"

#include "lobby/popup_queue_manager.h"
#include "web/web_api_connection.h"

namespace Quendra {

void ShowChallengeRewards(WebApiConnection* web, const std::vector<QuendraService::ItemDetailData>& rewards) {
    if (!web || !web->PopupQueueManager) return;
    for (const auto& reward : rewards) web->PopupQueueManager->AddToQueue(PanelType::RewardPopup, reward, false);
}

} // namespace Quendra
