/*
 * Turns the end of a match into what the player sees and leads back to the lobby. The game-over
 * record updates the session tally and both players before the result panel is filled, and the
 * games service gets its reports along the way. The quit confirmation's yes button calls the
 * return to the lobby, which runs once, sends the last commands, leaves the session and then loads
 * the scene behind the transition panel.
 */
#include "match_interface/ingame_match_end.h"

#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "frame/panels/scene_transition_panel.h"
#include "frame/tools/other_extensions.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/player_details_panel.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "platform/engine/application.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/wait.h"
#include "realtime/v2_multi_session_client.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/google_connection.h"
#include "web/player_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

// The quit may arrive before or after the result, so the rematch button is hidden even on a panel
// that is not visible yet. The flag is never cleared in this class.
void IngameMatchEnd::NotifyOpponentQuit() {
    mOpponentQuitted = true;
    if (V2ChatController* chat = mHub.MobileChatController.Get())
        chat->PostSystemMessage(Localization::Localize("ID_OpponentLeftChatRoom"));
    Quendra::MatchResultPanel* panel = mHub.MatchResultPanel.Get();
    if (panel) panel->HideRematchButton();
    if (!panel || !panel->IsVisible())
        mHub.SetInfoMessageNoWait(Localization::Localize("ID_OpponentQuit"), "", 2.0f, false);
}

void IngameMatchEnd::NotifyRematchRequest() {
    if (Quendra::MatchResultPanel* panel = mHub.MatchResultPanel.Get()) panel->ShowOpponentRematchRequest();
}

// Call it once per match: every call adds a point to the session tally and sends the service
// reports again.
void IngameMatchEnd::OpenGameOverWindow(const QuendraNetwork::V2GameOverData& data) {
    mGameOver = data;
    mHub.ScoreRelay.ResetScoreboard();
    V2MatchView* gm = mHub.GameManager.Get();
    WebApiConnection* web = gm ? gm->Web() : nullptr;
    int thisScore = 0, otherScore = 0;
    // This default stands for a hot-seat match or without session data; a player without a
    // division name gets "Rookie".
    std::string division = "Gold 1";
    if (web && web->PlayerData) {
        PlayerData& session = *web->PlayerData;
        // The tally is raised before it is read, so the panel shows this match included: 2 to 1
        // becomes 3 to 1 on a win, 2 to 2 on a loss.
        ++(data.Win ? session.UserScore : session.OpponentScore);
        thisScore = session.UserScore;
        otherScore = session.OpponentScore;
        if (!(gm && gm->Is(V2MatchKind::Hotseat))) {
            const auto& user = session.UserData;
            division = user && user->DivisionData && !user->DivisionData->DivisionName.empty()
                           ? user->DivisionData->DivisionName
                           : "Rookie";
        }
    }
    // The games service hears of the win when its session is signed in.
    GoogleConnection* gamesService = web && web->GoogleConnection && web->GoogleConnection->IsAuthenticated()
                                         ? web->GoogleConnection.get()
                                         : nullptr;
    const QuendraService::UserData* profile = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    if (gamesService && data.Win) {
        const auto match = gm ? gm->CurrentMatchData() : nullptr;
        if (match && match->Bet == QuendraService::Bet::Ranked) gamesService->SendFirstRankedMatchWin();
        if (profile) gamesService->SendMatchWin(profile->MatchesWon);
    }
    MatchResultPanelData result;
    const auto* players = gm ? gm->Players() : nullptr;
    const auto me = players ? players->ThisPlayer() : nullptr;
    const auto other = players ? players->OtherPlayer() : nullptr;
    if (me && other) {
        // The record is ordered by seat, not by viewpoint: a Player1 client reads the P1 half as
        // its own and the P2 half as the opponent's, any other client the reverse.
        const bool p1 = me->PlayerType == QuendraNetwork::ClientType::Player1;
        me->SetElo(p1 ? data.P1Elo : data.P2Elo);
        me->SetXP(p1 ? data.P1XP : data.P2XP);
        me->SetChips(p1 ? data.P1Chips : data.P2Chips);
        other->SetElo(p1 ? data.P2Elo : data.P1Elo);
        other->SetXP(p1 ? data.P2XP : data.P1XP);
        other->SetChips(p1 ? data.P2Chips : data.P1Chips);
        for (const auto& reward : p1 ? data.P1MatchRewards : data.P2MatchRewards)
            result.Rewards.emplace_back(reward.first, reward.second);
        result.CurrentExperience = p1 ? data.P1XP : data.P2XP;
        result.CurrentElo = p1 ? data.P1Elo : data.P2Elo;
        result.EnteredDivisionName = p1 ? data.P1DivisionEnteredName : data.P2DivisionEnteredName;
        // The record holds the totals after the match and the change, so the starting point is
        // worked back: an Elo of 1210 with a difference of 10 gives 1200.
        result.PreviousElo = result.CurrentElo - (p1 ? data.P1EloDif : data.P2EloDif);
        result.PreviousExperience = result.CurrentExperience - (p1 ? data.P1XpDif : data.P2XpDif);
        // gm needs no check here: me and other can only be set when it was present.
        const bool hotseat = gm->Is(V2MatchKind::Hotseat);
        const std::string player = Localization::Localize("ID_Player");
        result.ThisPlayerName = hotseat ? player + " 1" : OtherExtensions::Truncate(me->Name(), 16, '.');
        result.OtherPlayerName = hotseat ? player + " 2" : OtherExtensions::Truncate(other->Name(), 16, '.');
    }
    result.ThisPlayerScore = thisScore;
    result.OtherPlayerScore = otherScore;
    result.DivisionName = division;
    result.IsWon = data.Win;
    if (data.Win) {
        mHub.PlaySound(SoundType::Win, true);
        mHub.PlaySound(SoundType::YouWonMatch, true);
    } else {
        mHub.PlaySound(SoundType::Lose, true);
    }
    if (gamesService) {
        // Level and division are reported after a loss too. This must stay above ShowPanel, which
        // is given result by move.
        gamesService->SendLevelup(QuendraService::UserData::GetLevel(result.CurrentExperience));
        if (profile && profile->DivisionData) gamesService->SendDivision(profile->DivisionData->DivisionName);
    }
    if (Quendra::MatchResultPanel* panel = mHub.MatchResultPanel.Get()) panel->ShowPanel(std::move(result));
    // The result closes any connection box.
    if (IngameMessageBox* box = mHub.MessageBox.Get()) box->Hide();
    mHub.ConnectionDialogs.ForgetWindow();
    if (Quendra::PlayerDetailsPanel* details = mHub.PlayerDetailsPanel.Get(); details && details->IsVisible)
        details->HidePanel();
}

// Returns a localization key, not the text. Against the computer the bet is looked at first, so an
// unranked match asks the plain question even when it is over; in a Normal match game over comes
// first, so a finished Casual match gives "ID_QuitConfirmationMessageGameOver".
const char* IngameMatchEnd::GetQuitConfirmationText(QuendraService::MatchType matchType, QuendraService::Bet bet,
                                                    bool isGameOver) {
    using QuendraService::Bet;
    using QuendraService::MatchType;
    if (matchType == MatchType::VersusAI) {
        if (bet != Bet::Ranked) return "ID_AskReturnLobby";
        return isGameOver ? "ID_QuitConfirmationMessageGameOver" : "ID_QuitConfirmationMessageRanked";
    }
    if (matchType == MatchType::Normal) {
        if (isGameOver) return "ID_QuitConfirmationMessageGameOver";
        if (bet == Bet::Ranked) return "ID_QuitConfirmationMessageRanked";
        if (bet == Bet::Casual) return "ID_QuitConfirmationMessageCasual";
    }
    // Reached by the other match types, and by a running Normal match whose bet is neither Ranked
    // nor Casual.
    return "ID_AskReturnLobby";
}

void IngameMatchEnd::ShowQuitMessageBox() {
    IngameMessageBox* box = mHub.MessageBox.Get();
    if (!box) return;
    const V2MatchView* gm = mHub.GameManager.Get();
    const auto match = gm ? gm->CurrentMatchData() : nullptr;
    // Without match data the view's own type is used, or Normal without a view, and the bet counts
    // as Casual. With neither, the key is therefore "ID_QuitConfirmationMessageCasual".
    const QuendraService::MatchType type =
        match ? match->MatchType : (gm ? gm->TypeOfMatch() : QuendraService::MatchType::Normal);
    const QuendraService::Bet bet = match ? match->Bet : QuendraService::Bet::Casual;
    const char* text = GetQuitConfirmationText(type, bet, gm && gm->IsOver());
    // The box hides before it runs ReturnToLobby; No has no action and just hides it. The callback
    // holds a pointer to this object, which must outlive the box's content.
    box->SetupConfirmMessageBox(
        true, Localization::Localize("ID_ReturnToLobby"), Localization::Localize(text), [this] { ReturnToLobby(); },
        nullptr, ButtonType::Blue, ButtonType::Yellow, Localization::Localize("ID_Yes"),
        Localization::Localize("ID_No"), true, false);
    mHub.SetEnableMouseAim(false);
}

bool IngameMatchEnd::IsExitMessageBoxDisabled() const {
    const V2MatchView* gm = mHub.GameManager.Get();
    return gm && gm->Is(V2MatchKind::Tutorial);
}

void IngameMatchEnd::ReturnToLobby() {
    // A second press while the lobby is on its way sends nothing twice.
    if (mLobbyLoading) return;
    // Set before the steps below, so a callback that calls back in here finds the guard closed; it
    // is never reset.
    mLobbyLoading = true;
    if (mHub.TutorialOnReturnToLobby) mHub.TutorialOnReturnToLobby();
    mHub.SaveAimCameraPref();
    if (V2MatchView* gm = mHub.GameManager.Get()) {
        WebApiConnection* web = gm->Web();
        // Back from a challenge the lobby reopens the set's steps, unless it must offer tickets first.
        if (gm->Is(V2MatchKind::SoloChallenge) && web && web->LobbyInitState != NewLobbyInitState::ChallengeFailed)
            web->LobbyInitState = NewLobbyInitState::Challenge;
        // Ranked is judged here by the database opponent, not by the bet. Leaving before the start
        // or after the end sends no quit.
        const bool rankedVersusAI = gm->Is(V2MatchKind::VersusAI) && web && web->IsAIOpponentFromDatabase;
        if (rankedVersusAI && gm->IsStarted() && !gm->IsOver()) gm->Commands().SendRankedVersusAIQuit();
        gm->Commands().LoadInterstitialOnce();
        // A live session is left here, and the web service told the player left it.
        if (V2MultiSessionClient* session = gm->Session()) session->ReturnToLobby();
    }
    // A build without the lobby scene (the desktop hot-seat game) has nowhere to return to: leaving the
    // match ends the game.
    if (!SceneManager::CanLoadScene(1)) {
        Logger::Log("IngameUIManager: no lobby scene; leaving the match ends the game");
        Application::Quit();
        return;
    }
    mHub.ShowSceneTransitionPanel();
    // The load takes the match away at the end of its frame: the overlay is given its frames on the screen
    // first, so the player sees the please-wait rather than a frozen table.
    if (mHub.TransitionPanel.Get() && mHub.IsActiveAndEnabled()) mHub.StartCoroutine(LoadLobbyWhenCovered());
    else SceneManager::LoadScene(1);
}

// Waits one frame, then up to 60 while the panel still animates, then one more: 62 frames at most,
// 2 when no animation is active. The limit keeps a stuck animation from holding the player in the
// match.
Routine IngameMatchEnd::LoadLobbyWhenCovered() {
    co_await Wait::NextFrame();
    for (int frame = 0; frame < 60; ++frame) {
        const SceneTransitionPanel* panel = mHub.TransitionPanel.Get();
        if (!panel || !panel->IsAnimationActive()) break;
        co_await Wait::NextFrame();
    }
    // One frame with the overlay fully shown.
    co_await Wait::NextFrame();
    SceneManager::LoadScene(1);
}

} // namespace Quendra
