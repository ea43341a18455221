/*
 * Compares the season number kept in the settings with the current one and queues popups when the
 * current one is newer. Decide holds the rule and touches no state; QueueForCurrentSeason reads
 * the settings, asks Decide, stores the new values and then queues. The reading has to come before
 * the writing, or a new season would look already announced.
 */
#include "progression/korvel_pass_season_popups.h"

#include "lobby/lobby_manager.h"
#include "lobby/popup_queue_manager.h"
#include "platform/storage/settings_store.h"
#include "progression/korvel_pass_season_start_panel.h"
#include "progression/progression_popups.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "records/web/user_season_progress_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

KorvelPassSeasonPopups::Decision KorvelPassSeasonPopups::Decide(std::optional<int> announcedSeason,
                                                                bool ownedAnnouncedPass, int currentSeason) {
    Decision decision;
    // An equal or higher stored number gives no popup: stored 7 with current 7 stays silent.
    if (currentSeason <= 0 || !announcedSeason || *announcedSeason >= currentSeason) return decision;
    decision.SeasonStart = true;
    // Only the season directly before counts. With the pass owned and season 7 current, stored 6
    // gives both popups, stored 5 just the season start.
    decision.Promise = *announcedSeason == currentSeason - 1 && ownedAnnouncedPass;
    return decision;
}

void KorvelPassSeasonPopups::QueueForCurrentSeason(LobbyManager& lobby) {
    PlayerData* player = ProgressionPopups::Player(lobby);
    const int season = ProgressionPopups::SeasonIndex(player);
    UI::PopupQueueManager* queue = lobby.PopupQueue();
    if (!player || !queue || season <= 0) return;
    SettingsStore& settings = SettingsStore::Shared();
    // HasKey separates a first run from a stored number, which GetInt alone would not show.
    const std::optional<int> announced =
        settings.HasKey(SeenSeasonKey) ? std::optional<int>(settings.GetInt(SeenSeasonKey)) : std::nullopt;
    const Decision decision = Decide(announced, settings.GetBool(SeenSeasonOwnerKey), season);
    const bool owner = player->UserData && player->UserData->UserSeasonProgressData &&
                       player->UserData->UserSeasonProgressData->IsKorvelPassPlayer;
    // The owner mark follows the season as it goes on, so the promise knows who owned the pass at its end.
    settings.SetInt(SeenSeasonKey, season);
    settings.SetBool(SeenSeasonOwnerKey, owner);
    settings.Save();
    if (!decision.SeasonStart) return;
    if (decision.Promise) queue->AddToQueue(PanelType::KorvelPassPromisePanel, false);
    // Set before the panel is queued, since the panel reads it when shown; false picks the form
    // that closes by itself.
    if (auto* start = dynamic_cast<KorvelPassSeasonStartPanel*>(lobby.GetPanel(PanelType::KorvelPassSeasonStartPanel)))
        start->SetShowOption(false);
    queue->AddToQueue(PanelType::KorvelPassSeasonStartPanel, false);
    queue->EngagePopupQueue();
}

} // namespace Quendra
