/*
 * Turns a game type chosen on this panel into a page change or a match start, according to the
 * mode stored by SetShowOption. The mode steers both the resume texts written in OnShown and the
 * branch taken in ProcessGameTypeSelection, so it has to be set before either runs. Tournament
 * progress is a local copy of the player's list, refreshed each time the panel is shown and again
 * before a ranked choice is routed.
 */
#include "lobby/play_panel.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "lobby/game_type_button_container.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

using QuendraService::GameType;

void PlayPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    KorvelPanel::Initialize(lobbyManager, panelType);
    ShowOption = ShowPanelOption::HidePrevious;
}

// Gives null when the host is not a LobbyManager or is not set, so callers test the result before
// using it.
LobbyManager* PlayPanel::Lobby() const { return dynamic_cast<LobbyManager*>(mLobbyManager); }

void PlayPanel::SetShowOption(PlayPanelType type) {
    mPlayPanelType = type;
    const char* key = nullptr;
    switch (type) {
    case PlayPanelType::Ranked: key = "ID_SelectGameType"; break;
    case PlayPanelType::Practice: key = "ID_Practice"; break;
    case PlayPanelType::VersusBot: key = "ID_Challenge100_Title"; break;
    case PlayPanelType::HotSeat: key = "ID_Hotseat"; break;
    }
    // Without a key the heading keeps the text of the mode set before.
    if (!key) return;
    if (UI::Text* header = Header.Get()) header->SetText(Localization::Localize(key, GuiLocalizeCaseType::AllUpper));
}

void PlayPanel::ShowPanel() {
    if (IPanelHost* host = Host()) host->SendAnalyticsEvent("LobbyClick", "PlayOnlineClicked", "PlayPanel", 1);
    KorvelPanel::ShowPanel();
    UpdateUI();
}

// The reload has to come first, because SetResumeInfos reads only the copied list. The base class
// is always passed false, whatever the caller gave.
void PlayPanel::OnShown(bool) {
    ReloadProgress();
    SetResumeInfos();
    KorvelPanel::OnShown(false);
}

void PlayPanel::OnHide() {
    KorvelPanel::OnHide();
    for (const auto& container : GameTypeContainers)
        if (GameTypeButtonContainer* c = container.Get()) c->CloseInfoTexts();
}

void PlayPanel::UpdateUI() {
    // Here the container's own Type decides, while SetResumeInfos finds a container by its
    // position; the two have to agree in the scene.
    for (const auto& container : GameTypeContainers)
        if (GameTypeButtonContainer* c = container.Get()) c->SetGameTypeActivity(c->Type == GameType::EightBall);
}

// If the lobby, connection, player or list is missing, the copy becomes empty, so no entries from
// an earlier load linger.
void PlayPanel::ReloadProgress() {
    LobbyManager* lobby = Lobby();
    WebApiConnection* web = lobby ? lobby->GetWebConnection() : nullptr;
    PlayerData* player = web ? web->PlayerData.get() : nullptr;
    const auto* list = player ? player->GetUserTournamentProgressList() : nullptr;
    mProgressDatas = list ? *list : std::vector<QuendraService::UserTournamentProgressData>{};
}

void PlayPanel::SetResumeInfos() {
    // Clearing comes before the mode test, so texts from an earlier ranked visit also vanish in
    // the other modes.
    for (const auto& container : GameTypeContainers)
        if (GameTypeButtonContainer* c = container.Get()) c->CloseInfoTexts();
    if (mPlayPanelType != PlayPanelType::Ranked) return;
    for (const auto& progress : mProgressDatas) {
        if (!progress.CurrentTierIndex) continue;
        const auto index = static_cast<std::size_t>(progress.GameType);
        // An entry whose game type has no place in the list, or whose place is unset, is skipped.
        GameTypeButtonContainer* container =
            index < GameTypeContainers.size() ? GameTypeContainers[index].Get() : nullptr;
        if (!container) continue;
        const std::string resume = Localization::Format("{0}:", {Localization::Localize("ID_Resume")});
        // With tier index 2 and round index 0 the keys give the name under ID_TierName2 and round
        // 1: the tier index is used as stored, the round is shown counting from one.
        const std::string tier = Localization::Localize("ID_TierName" + std::to_string(*progress.CurrentTierIndex));
        // An entry without a round counts as round 0.
        const int round = progress.CurrentRoundIndex.value_or(0) + 1;
        const std::string roundText =
            Localization::Format(Localization::Localize("ID_Round_X"), {std::to_string(round)});
        container->SetInfoTexts(resume, Localization::Format("{0} {1} {2}", {tier, "\n", roundText}));
    }
}

void PlayPanel::OnGameTypeButtonClicked(int gameType) {
    if (gameType < 0 || gameType > static_cast<int>(GameType::PowerSnooker)) {
        Logger::LogError("PlayPanel: no game type " + std::to_string(gameType));
        return;
    }
    ProcessGameTypeSelection(static_cast<GameType>(gameType));
}

void PlayPanel::OnGameModeRuleInfoButtonClicked(int gameType) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToGameModeRuleInfo(static_cast<GameType>(gameType));
}

// Tests whether a round index is present, not its value, so round 0 counts as an open round. An
// entry with only a tier does not count.
bool PlayPanel::IsPlayerInTournament(GameType gameType) {
    ReloadProgress();
    for (const auto& progress : mProgressDatas)
        if (progress.GameType == gameType && progress.CurrentRoundIndex) return true;
    return false;
}

void PlayPanel::ProcessGameTypeSelection(GameType gameType) {
    LobbyManager* lobby = Lobby();
    if (!lobby) return;
    // Stored before the switch, so the lobby already holds the choice when a page or match opens.
    lobby->SetSelectedGameType(gameType);
    WebApiConnection* web = lobby->GetWebConnection();
    switch (mPlayPanelType) {
    case PlayPanelType::Ranked:
        // Ranked play is a tournament: the rounds when a round is open in this game type, else the tiers.
        lobby->GoToPanel(IsPlayerInTournament(gameType) ? PanelType::RoundEntry : PanelType::TournamentEntry);
        return;
    case PlayPanelType::Practice:
        // Objective progress is reported before the match is entered; without a connection the
        // report is skipped and the match still starts. Hot-seat play reports nothing.
        if (web) web->HandlePracticeObjectiveProgress(gameType);
        if (LobbyMatchStarter* starter = lobby->GetComponent<LobbyMatchStarter>()) starter->EnterPractice();
        return;
    case PlayPanelType::VersusBot:
        if (web) web->HandlePracticeObjectiveProgress(gameType);
        lobby->EnterVersusAI(false, true);
        return;
    case PlayPanelType::HotSeat:
        if (LobbyMatchStarter* starter = lobby->GetComponent<LobbyMatchStarter>()) starter->EnterHotseat();
        return;
    }
    // Reached only when the stored mode is none of the four; no page or match is opened then.
    Logger::LogError("Unknown PlayPanelType " + std::to_string(static_cast<int>(mPlayPanelType)));
}

} // namespace Quendra
