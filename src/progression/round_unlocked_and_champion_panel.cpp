/*
 * Fills the popup for a won ranked match from two numbers kept in the settings store, a round
 * index and a tier index. ShowPopup reads them under the player's id, and ReadWonRound looks them
 * up in the login data's tier list to choose the title and find the prize. ReadWonRound is static
 * and touches no panel state, so the store and the texts are handled in ShowPopup alone. Without a
 * loaded player record ShowPopup returns early and leaves both the store and the texts as they
 * were.
 */
#include "progression/round_unlocked_and_champion_panel.h"

#include <algorithm>

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/lobby_manager.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/text.h"
#include "progression/progression_popups.h"
#include "progression/round_entry_panel.h"
#include "web/player_data.h"
#include "records/web/login_data.h"
#include "records/web/user_data.h"

namespace Quendra {

using Model::TournamentTierData;

RoundUnlockedAndChampionPanel::WonRound RoundUnlockedAndChampionPanel::ReadWonRound(
    const std::vector<TournamentTierData>& tiers, int roundIndex, int tierIndex) {
    WonRound won;
    // The round count comes from the tier at that list position, the prize from the tier with that index;
    // the two agree when the login lists tiers by index from 0.
    const std::size_t roundCount =
        tierIndex >= 0 && static_cast<std::size_t>(tierIndex) < tiers.size() && tiers[tierIndex].Rounds
            ? tiers[static_cast<std::size_t>(tierIndex)].Rounds->size()
            : 0;
    // roundIndex counts from 0: in a tier of 4 rounds, index 3 gives 3 + 1 == 4 and the tier is
    // won. An unknown tier has a count of 0, which no index from 0 up can match.
    won.Champion = roundIndex + 1 == static_cast<int>(roundCount);
    // One step to the next round and one more to count from 1, so winning index 1 announces round
    // 3. It is filled for a champion too, but ShowPopup then leaves it out.
    won.NextRoundNumber = roundIndex + 2;
    if (const TournamentTierData* tier = RoundEntryPanel::FindTier(tiers, tierIndex)) {
        // Only the RoundIndex order matters here, hence -1 for no open round; roundIndex is then a
        // position in that ordered list.
        const auto rounds = RoundEntryPanel::LoadDataToAdapter(*tier, -1);
        if (roundIndex >= 0 && static_cast<std::size_t>(roundIndex) < rounds.size())
            won.Prize = rounds[static_cast<std::size_t>(roundIndex)].RankedItem.RoundReward;
        else
            Logger::LogError("RoundUnlockedAndChampionPanel: tier " + std::to_string(tierIndex) + " has no round " +
                             std::to_string(roundIndex));
    } else {
        Logger::LogError("RoundUnlockedAndChampionPanel: no tier " + std::to_string(tierIndex) + " in the login data");
    }
    return won;
}

void RoundUnlockedAndChampionPanel::ShowPopup(const UI::PopupQueueItem&) {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    PlayerData* player = lobby ? ProgressionPopups::Player(*lobby) : nullptr;
    if (!player || !player->UserData) return;
    const std::string& id = player->UserData->UserId;
    SettingsStore& store = SettingsStore::Shared();
    // The flag goes down before the texts are set, while the two indexes stay stored. An index
    // that was never stored reads as 0.
    store.SetBool("UserWonTheRankedMatch" + id, false);
    const int round = store.GetInt("LastWonRoundIndex" + id, 0);
    const int tier = store.GetInt("LastWonTierIndex" + id, 0);
    // A named empty list, so that the reference below has something to bind to for the rest of the
    // method when the login data has no tiers.
    const std::vector<TournamentTierData> none;
    const auto& tiers =
        player->LoginData && player->LoginData->TournamentTierData ? *player->LoginData->TournamentTierData : none;
    const WonRound won = ReadWonRound(tiers, round, tier);
    if (UI::Text* title = TitleText.Get())
        title->SetText(won.Champion ? ProgressionPopups::UpperKey("ID_Champion")
                                    : Localization::Format(Localization::Localize("ID_RoundXUnlocked"),
                                                           {std::to_string(won.NextRoundNumber)}));
    // The prize is a chip amount: a zero prize is named in gold.
    if (UI::Text* price = PriceText.Get())
        price->SetText(" " + std::to_string(won.Prize) + " " +
                       Localization::Localize(won.Prize != 0 ? "ID_Chips" : "ID_Gold"));
}

} // namespace Quendra
