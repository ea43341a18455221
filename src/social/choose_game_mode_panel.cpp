/*
 * Gates a friend challenge behind two checks and then hands the choice over in two steps: it
 * stores the opponent in DuelController and raises GameTypeSelected, which that controller listens
 * to. InitData has to run before the player presses OK, since the opponent and the friend type
 * used there come from it.
 */
#include "social/choose_game_mode_panel.h"

#include "lobby/lobby_manager.h"
#include "social/duel_controller.h"
#include "social/social_texts.h"
#include "records/web/objective_type.h"

namespace Quendra {

// The passed type is ignored, because DuelController looks this panel up under DuelChooseGameMode.
void ChooseGameModePanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::DuelChooseGameMode);
    ShowOption = ShowPanelOption::Popup;
}

DuelController* ChooseGameModePanel::Duel() const {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    return lobby ? lobby->GetGameObject()->GetComponent<DuelController>() : nullptr;
}

void ChooseGameModePanel::InitData(const std::string& opponentId, Quendra::FriendType friendType) {
    mOpponentId = opponentId;
    mFriendType = friendType;
    // Type 0 is what gets confirmed if the player presses OK without picking a game.
    mSelectedGameType = 0;
}

void ChooseGameModePanel::OnSelectGameButtonSelected(int gameType) {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mSelectedGameType = gameType;
}

void ChooseGameModePanel::OnOkButtonClicked() {
    auto* lobby = dynamic_cast<LobbyManager*>(mLobbyManager);
    if (!lobby) return;
    if (mFriendType == Quendra::FriendType::BusyFriend) {
        SocialTexts::ShowBusyBox(*lobby, [lobby] { lobby->CloseAllPopups(); });
        return;
    }
    lobby->PlaySound(SoundType::MenuClick, true);
    DuelController* duel = Duel();
    if (duel && !duel->LastDuelTargetId().empty()) {
        // A request is still pending: the player first decides whether to drop it.
        if (lobby->OpenDuelWarning)
            lobby->OpenDuelWarning(duel->LastDuelTargetId(), [this] { CallBackOkButtonClicked(); });
        lobby->HandleObjectiveProgress(static_cast<ObjectiveType>(QuendraService::ObjectiveType::ChallengeFriend));
        return;
    }
    CallBackOkButtonClicked();
}

void ChooseGameModePanel::CallBackOkButtonClicked() {
    // The target goes in first: SendDuelRequest, reached through the event below, reads the
    // opponent from the controller and not from an argument.
    if (DuelController* duel = Duel()) duel->SetLastDuelTargetId(mOpponentId);
    GameTypeSelected.Invoke(mSelectedGameType);
}

} // namespace Quendra
