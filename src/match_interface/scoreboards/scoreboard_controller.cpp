#include "match_interface/scoreboards/scoreboard_controller.h"

#include "frame/localization/localization.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/ui/image.h"
#include "web/web_api_connection.h"

namespace Quendra {

void ScoreboardController::InitScoreboard(Scoreboard& board, IngameUIManager* hub) {
    mActiveScoreboard = &board;
    if (auto* backing = GetComponent<UI::Image>()) backing->SetEnabled(true);
    const V2KorvelGameManager* gm = hub ? hub->GameManager.Get() : nullptr;
    if (gm && gm->IsHotseat) {
        const std::string player = Localization::Localize("ID_Player");
        board.SetNames(player + " 1", player + " 2");
        if (hub) {
            hub->ShowDivisionBadge(board.LeftPlayerDivision.Get(), hub->LowestDivisionName);
            hub->ShowDivisionBadge(board.RightPlayerDivision.Get(), hub->LowestDivisionName);
        }
    } else if (gm && gm->GamePlayerManager) {
        const auto& players = *gm->GamePlayerManager;
        board.SetNames(players.ThisPlayer() ? players.ThisPlayer()->Name() : std::string(),
                       players.OtherPlayer() ? players.OtherPlayer()->Name() : std::string());
        if (hub) {
            hub->ShowDivisionBadge(board.LeftPlayerDivision.Get(),
                                   players.ThisPlayer() ? players.ThisPlayer()->DivisionName() : "");
            hub->ShowDivisionBadge(board.RightPlayerDivision.Get(),
                                   players.OtherPlayer() ? players.OtherPlayer()->DivisionName() : "");
        }
        // A computer opponent made up on this device has no division to show.
        const WebApiConnection* web = gm->WebConnection.Get();
        if (gm->IsVersusAI && !(web && web->IsAIOpponentFromDatabase))
            if (UI::Image* badge = board.RightPlayerDivision.Get()) badge->SetEnabled(false);
    }
}

void ScoreboardController::InitEightBallScoreboard(IngameUIManager* hub) {
    Eightball.Init();
    InitScoreboard(Eightball, hub);
}

void ScoreboardController::InitNineBallScoreboard(IngameUIManager* hub) {
    Nineball.Init();
    InitScoreboard(Nineball, hub);
}

void ScoreboardController::InitSnookerScoreboard(IngameUIManager* hub, bool leftPlayerTurn) {
    mActiveNumericScoreboard = &Snooker;
    Snooker.Init(leftPlayerTurn);
    InitScoreboard(Snooker, hub);
}

void ScoreboardController::InitCaromScoreboard(IngameUIManager* hub, bool leftPlayerTurn) {
    mActiveNumericScoreboard = &Carom;
    Carom.Init(leftPlayerTurn);
    InitScoreboard(Carom, hub);
}

void ScoreboardController::UpdateNumericScore(int left, int right, int leftStreak, int rightStreak,
                                              bool leftPlayerTurn) {
    if (mActiveNumericScoreboard)
        mActiveNumericScoreboard->UpdateScore(left, right, leftStreak, rightStreak, leftPlayerTurn);
}

void ScoreboardController::ResetScoreboard() {
    if (mActiveScoreboard) mActiveScoreboard->ResetScoreboard();
}

} // namespace Quendra
