/*
 * Fills the popup for a division the player has reached. ShowPopup takes the division id from the
 * queue item, finds its row in the player's game data and shows the matching emblem and name. When
 * the data or the row is missing, it logs an error and leaves emblem and name unchanged.
 */
#include "progression/rank_up_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/game_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "progression/v2_division_manager.h"
#include "web/player_data.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"

namespace Quendra {

void RankUpPanel::ShowPopup(const UI::PopupQueueItem& item) {
    // Hidden before the checks, so the unlock section stays off on the error paths too.
    if (GameObject* root = UnlockedItemsRoot.Get()) root->SetActive(false);
    if (GameObject* text = TextYouUnlocked.Get()) text->SetActive(false);
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->GameData || !player->GameData->Divisions || player->GameData->Divisions->empty()) {
        Logger::LogError("RankUpPanel: no divisions for division " + std::to_string(item.DivisionId));
        return;
    }
    // Sorts a copy, leaving the shared game data in its own order.
    std::vector<QuendraService::DivisionData> ordered = *player->GameData->Divisions;
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const QuendraService::DivisionData& a, const QuendraService::DivisionData& b) {
                         return a.MinElo < b.MinElo;
                     });
    // Relies on ids rising by one in MinElo order. If the lowest division has id 3, id 5 gives
    // index 2.
    const long index = static_cast<long>(item.DivisionId) - ordered.front().DivisionId;
    if (index < 0 || index >= static_cast<long>(ordered.size())) {
        Logger::LogError("RankUpPanel: division " + std::to_string(item.DivisionId) +
                         " is not in the game data; skipped");
        return;
    }
    const QuendraService::DivisionData& division = ordered[static_cast<std::size_t>(index)];
    auto* divisions = lobby->GetGameObject()->GetComponent<V2DivisionManager>();
    if (UI::Image* image = DivisionImage.Get(); image && divisions)
        image->SetSprite(divisions->GetDivisionSprite(division.DivisionId));
    if (UI::Text* text = RankText.Get()) text->SetText(division.DivisionName);
}

} // namespace Quendra
