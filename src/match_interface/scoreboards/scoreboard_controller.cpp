/*
 * Prepares the board for the current match kind and passes later score and reset calls to it. An
 * Init method readies its own board first, then InitScoreboard makes that board active and fills
 * in names, division badges and flags from the hub's match view. Flags may arrive later through a
 * download callback, which also stores them in the session and on the player. Snooker and carom
 * are additionally remembered as the numeric board that receives score updates.
 */
#include "match_interface/scoreboards/scoreboard_controller.h"

#include "frame/localization/localization.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

// Works with a null hub too: the board still becomes active, but names and badges stay untouched
// and the flags are switched off for lack of a picture. Hot-seat is tested before the player list,
// so that kind gets the localized word plus 1 or 2 instead of account names.
void ScoreboardController::InitScoreboard(Scoreboard& board, IngameUIManager* hub) {
    mActiveScoreboard = &board;
    if (auto* backing = GetComponent<UI::Image>()) backing->SetEnabled(true);
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    if (gm && gm->Is(V2MatchKind::Hotseat)) {
        const std::string player = Localization::Localize("ID_Player");
        board.SetNames(player + " 1", player + " 2");
        if (hub) {
            ShowDivisionBadge(hub->DivisionSprite, board.LeftPlayerDivision.Get(), hub->LowestDivisionName);
            ShowDivisionBadge(hub->DivisionSprite, board.RightPlayerDivision.Get(), hub->LowestDivisionName);
        }
    } else if (gm && gm->Players()) {
        const auto& players = *gm->Players();
        board.SetNames(players.ThisPlayer() ? players.ThisPlayer()->Name() : std::string(),
                       players.OtherPlayer() ? players.OtherPlayer()->Name() : std::string());
        if (hub) {
            ShowDivisionBadge(hub->DivisionSprite, board.LeftPlayerDivision.Get(),
                              players.ThisPlayer() ? players.ThisPlayer()->DivisionName() : "");
            ShowDivisionBadge(hub->DivisionSprite, board.RightPlayerDivision.Get(),
                              players.OtherPlayer() ? players.OtherPlayer()->DivisionName() : "");
        }
        // A computer opponent made up on this device has no division to show.
        const WebApiConnection* web = gm->Web();
        // Runs after the badge calls above so that the disabling comes last. A missing web
        // connection counts as an opponent made up here.
        if (gm->Is(V2MatchKind::VersusAI) && !(web && web->IsAIOpponentFromDatabase))
            if (UI::Image* badge = board.RightPlayerDivision.Get()) badge->SetEnabled(false);
    }
    ShowFlags(board, hub);
}

void ScoreboardController::ShowFlags(Scoreboard& board, IngameUIManager* hub) {
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    const std::shared_ptr<PlayerData> session = web ? web->PlayerData : nullptr;
    // The hub's default flag wins, then the connection's round flag. With neither, the picture is
    // null and show disables the image rather than leaving an empty one visible.
    const std::shared_ptr<Texture> fallback = hub && hub->DefaultFlagTexture ? hub->DefaultFlagTexture
                                              : web                          ? web->CircleFlagTexture
                                                                             : nullptr;
    const auto show = [](const Ref<UI::RawImage>& flag, const std::shared_ptr<Texture>& picture) {
        if (UI::RawImage* image = flag.Get()) {
            image->SetTexture(picture);
            image->SetEnabled(picture != nullptr);
        }
    };
    // Without a session there is nowhere to read or keep flags, so both sides settle for the
    // fallback and nothing is requested.
    if (!gm || !gm->Players() || !web || !session) {
        show(board.LeftPlayerFlag, fallback);
        show(board.RightPlayerFlag, fallback);
        return;
    }
    const auto& players = *gm->Players();
    // One side: the held picture, else a request whose answer (or the fallback) shows and is kept.
    const auto side = [&](const Ref<UI::RawImage>& flag, const std::shared_ptr<V2KorvelPlayer>& player, bool opponent,
                          std::vector<Ref<UI::RawImage>> alsoShow) {
        const QuendraService::UserData* user = player ? player->KorvelUserData.get() : nullptr;
        const std::shared_ptr<Texture>& held = opponent ? session->OpponentFlagTexture : session->FlagTexture;
        // The side's own flag joins the extra ones, so one loop serves both the immediate picture
        // and the download's answer.
        alsoShow.insert(alsoShow.begin(), flag);
        // The generic round flag does not count as a held picture, so a session storing it still
        // leads to a new request. A hidden flag also skips the held picture, even when one exists.
        if (held && held != web->CircleFlagTexture && user && user->FlagShown) {
            for (const auto& f : alsoShow) show(f, held);
            player->FlagTexture = held;
            return;
        }
        // The fallback fills the space while the request runs, and stays for a player without user
        // data, since there is no location to ask for.
        for (const auto& f : alsoShow) show(f, fallback);
        if (!user) return;
        // The participant's flag is kept for the result's profiles.
        std::weak_ptr<V2KorvelPlayer> participant = player;
        // The callback owns copies of what it needs, because the locals here are gone if the
        // answer comes after the return. The player is held weakly: if it no longer exists, the
        // images and session are still updated and just its own copy is skipped.
        web->DownloadFlagTexture(
            WebApiConnection::FlagType::Circle, user->Location, GetInstanceID(), user->FlagShown,
            [session, participant, opponent, alsoShow, fallback, show](const std::shared_ptr<Texture>& got) {
                const std::shared_ptr<Texture> picture = got ? got : fallback;
                for (const auto& f : alsoShow) show(f, picture);
                (opponent ? session->OpponentFlagTexture : session->FlagTexture) = picture;
                if (auto who = participant.lock()) who->FlagTexture = picture;
            });
    };
    if (gm->Is(V2MatchKind::Hotseat)) {
        // Both sides are this device's players: this player's flag on both, kept as the opponent's too.
        const auto& own = session->FlagTexture;
        if (own && own != web->CircleFlagTexture) {
            show(board.LeftPlayerFlag, own);
            show(board.RightPlayerFlag, own);
            session->OpponentFlagTexture = own;
            return;
        }
        // One request serves both images, as the right flag travels along in the extra list.
        side(board.LeftPlayerFlag, players.ThisPlayer(), false, {board.RightPlayerFlag});
        return;
    }
    side(board.LeftPlayerFlag, players.ThisPlayer(), false, {});
    // A computer opponent made up on this device has no country.
    if (gm->Is(V2MatchKind::VersusAI) && !web->IsAIOpponentFromDatabase) {
        // A null picture disables the image, so no fallback flag appears for this opponent.
        show(board.RightPlayerFlag, nullptr);
        return;
    }
    side(board.RightPlayerFlag, players.OtherPlayer(), true, {});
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
    // Points at a member of this controller, so it stays valid as long as the controller does. It
    // is set before Init, and UpdateNumericScore ignores scores until a numeric board has been
    // chosen.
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

// Does nothing before a board is active. The call is virtual: pool boards repaint their balls as
// inactive, while numeric boards keep their scores.
void ScoreboardController::ResetScoreboard() {
    if (mActiveScoreboard) mActiveScoreboard->ResetScoreboard();
}

} // namespace Quendra
