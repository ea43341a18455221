/*
 * Keeps the result of a finished match and handles the two ways out of it. ShowPanel stores the
 * data and then opens the rewards panel, which reads the data back through the hub. The lobby
 * button may first leave a note on the web connection about where the lobby should open, and the
 * rematch button picks a restart or a request by the kind of match.
 */
#include "match_interface/panels/match_result_panel.h"

#include <sstream>
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_rewards_panel.h"
#include "platform/engine/game_object.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

// Leaves out the rewards, both scores and DivisionName, so a log line made from it does not show
// the whole record.
std::string MatchResultPanelData::ToString() const {
    std::ostringstream out;
    out << "ThisPlayerName = " << ThisPlayerName << ", OtherPlayerName = " << OtherPlayerName
        << ", IsWon = " << (IsWon ? "True" : "False") << ", EnteredDivisionName = " << EnteredDivisionName
        << ", PreviousElo = " << PreviousElo << ", CurrentElo = " << CurrentElo
        << ", PreviousExperience = " << PreviousExperience << ", CurrentExperience = " << CurrentExperience;
    return out.str();
}

void MatchResultPanel::Initialize(IngameUIManager* hub) {
    mHub = hub;
    GetGameObject()->SetActive(false);
    if (MatchRewardsPanel* rewards = MatchRewardPanel.Get()) rewards->Initialize(hub);
    if (IngameButton* lobby = LobbyButton.Get())
        lobby->Initialize(
            hub, [this] { OnLobbyButtonClicked(); }, true);
}

// The data must be stored before the rewards panel is shown, because that panel returns early when
// ResultData is empty.
void MatchResultPanel::ShowPanel(MatchResultPanelData resultData) {
    ResultData = std::move(resultData);
    GetGameObject()->SetActive(true);
    if (MatchRewardsPanel* rewards = MatchRewardPanel.Get()) rewards->ShowPanel();
}

// Also false when this object is active but one of its parents is not.
bool MatchResultPanel::IsVisible() const { return GetGameObject()->ActiveInHierarchy(); }

void MatchResultPanel::ShowOpponentRematchRequest() {
    if (MatchRewardsPanel* rewards = MatchRewardPanel.Get()) rewards->ShowOpponentRematchRequest();
}

void MatchResultPanel::HideRematchButton() {
    if (MatchRewardsPanel* rewards = MatchRewardPanel.Get()) rewards->HideRematchButton();
}

void MatchResultPanel::OnLobbyButtonClicked() {
    if (!mHub) return;
    mHub->PlaySound(SoundType::ButtonClick, true);
    V2MatchView* gm = mHub->GameManager.Get();
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    // Back from a tournament round (or its computer stand-in) the lobby reopens that tournament.
    if (gm && web &&
        (gm->TypeOfMatch() == QuendraService::MatchType::Tournament ||
         (gm->Is(V2MatchKind::VersusAI) && web->IsAIOpponentFromDatabase))) {
        // Set before DirectReturnToLobby below. Without match data the game type keeps its earlier
        // value.
        web->LobbyInitState = NewLobbyInitState::ContinueRanked;
        if (web->PlayerData && web->PlayerData->MatchData)
            web->LobbyInitStateGameType = web->PlayerData->MatchData->GameType;
    }
    mHub->DirectReturnToLobby();
}

void MatchResultPanel::OnRematchButtonClicked() {
    if (!mHub) return;
    mHub->PlaySound(SoundType::ButtonClick, true);
    V2MatchView* gm = mHub->GameManager.Get();
    const WebApiConnection* web = gm ? gm->Web() : nullptr;
    // An opponent from the database is excluded here and falls through to the request at the end.
    // Without a web connection the opponent counts as generated and the match restarts locally.
    if (gm && gm->Is(V2MatchKind::VersusAI) && !(web && web->IsAIOpponentFromDatabase))
        gm->Commands().RestartGameAsVersusAI(false, true);
    else if (gm && gm->Is(V2MatchKind::Hotseat)) gm->Commands().RestartGameAsHotseat();
    // Two online players: the request goes to the opponent through the game server.
    else if (gm) gm->Commands().SendRematchRequest();
    // Hidden after the first click whichever branch ran, so one result gives one rematch attempt.
    HideRematchButton();
}

} // namespace Quendra
