/*
 * Turns match events into calls on the scoreboard controller, the carom panel, the turn banners
 * and the network session. Each method looks its target up through the hub at the moment of the
 * call and skips that target when it is missing, so callers need no checks of their own. The ball
 * bed and its group are recorded before that lookup, so they stay readable even when nothing shows
 * them. Score updates go to the boards first and then through SendScore, which decides by the kind
 * of match whether the server hears them.
 */
#include "match_interface/ingame_score_relay.h"

#include <algorithm>

#include "frame/log/logger.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/carom_match_panel.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/turn_indicator.h"
#include "realtime/v2_multi_session_client.h"
#include "records/web/match_data.h"

namespace Quendra {

void IngameScoreRelay::AddBallToBed(int ballNumber) {
    // Balls 1 to 15 count; 0 or 16 is dropped before it reaches the bed or a tray. There is no
    // duplicate check, so a ball reported twice is listed twice.
    if (ballNumber < 1 || ballNumber > 15) return;
    // Recorded before the lookups, so BallBed() has the ball even when there is no match or board
    // to show it.
    mBallBed.push_back(ballNumber);
    const V2MatchView* gm = mHub.GameManager.Get();
    ScoreboardController* boards = mHub.Scoreboards.Get();
    if (!gm || !boards) return;
    // Ball 9 of a nine-ball match and the balls of an eight-ball solo challenge match neither
    // branch: they stay in mBallBed without reaching a tray.
    if (gm->TheGameType() == QuendraService::GameType::NineBall && ballNumber != 9)
        boards->AddToNineBallPocket(ballNumber);
    else if (gm->TheGameType() == QuendraService::GameType::EightBall &&
             gm->TypeOfMatch() != QuendraService::MatchType::SoloChallenge)
        boards->AddToEightBallPocket(ballNumber);
}

void IngameScoreRelay::UpdateBallbed(const std::vector<int>& pocketedBalls) {
    // The given list replaces the bed instead of adding to it: 3, 0, 12, 16 leaves 3, 12, in the
    // order given.
    mBallBed.clear();
    for (int n : pocketedBalls)
        if (n >= 1 && n <= 15) mBallBed.push_back(n);
    const V2MatchView* gm = mHub.GameManager.Get();
    ScoreboardController* boards = mHub.Scoreboards.Get();
    if (!gm || !boards) return;
    // The boards get the filtered bed, not the caller's list. Every game type other than
    // eight-ball takes the second call.
    if (gm->TheGameType() == QuendraService::GameType::EightBall) boards->UpdateEightBallBed(mBallBed);
    else boards->UpdateNineBallBed(mBallBed);
}

void IngameScoreRelay::InitEightBallBed(QuendraNetwork::EightBallType localGroup) {
    // Kept even without a board, since EightBallBedGroup() answers from this field.
    mBedGroup = localGroup;
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->InitEightBallBed(localGroup);
}

void IngameScoreRelay::InitEightballScoreboard() {
    // The bed starts empty with a new eight-ball board, so balls that are already down must be
    // passed to UpdateBallbed after this call; passed before it, they would be lost from the bed.
    mBallBed.clear();
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->InitEightBallScoreboard(&mHub);
}

void IngameScoreRelay::InitNineBallScoreboard() {
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->InitNineBallScoreboard(&mHub);
}

void IngameScoreRelay::InitSnookerScoreboard(bool leftPlayerTurn) {
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->InitSnookerScoreboard(&mHub, leftPlayerTurn);
}

void IngameScoreRelay::InitCaromScoreboard(bool leftPlayerTurn) {
    // The end score and its offers are set up once per match.
    if (const V2MatchView* gm = mHub.GameManager.Get(); gm && !mCaromOffersReady) {
        // Set only once a match view is there, so a call that comes too early leaves the setup to
        // a later one.
        mCaromOffersReady = true;
        // Without match data the offers are built for a Casual bet.
        const auto match = gm->CurrentMatchData();
        InitCaromMatchOffers(gm->TheGameType() == QuendraService::GameType::ThreeCushion,
                             match ? match->Bet : QuendraService::Bet::Casual);
    }
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->InitCaromScoreboard(&mHub, leftPlayerTurn);
}

void IngameScoreRelay::AddBallToSnookerScoreboard(bool thisPlayer, int ball) {
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->AddBallToSnookerScoreboard(thisPlayer, ball);
}

void IngameScoreRelay::EnableNineBallIndicator(int ballNumber) {
    const V2MatchView* gm = mHub.GameManager.Get();
    // Other game types may call this freely; the request ends here for them.
    if (gm && gm->TheGameType() == QuendraService::GameType::NineBall)
        if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->EnableNineballIndicator(ballNumber);
}

void IngameScoreRelay::DisableNineBallIndicator() {
    const V2MatchView* gm = mHub.GameManager.Get();
    if (gm && gm->TheGameType() == QuendraService::GameType::NineBall)
        if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->DisableNineballIndicator();
}

void IngameScoreRelay::UpdateSnookerScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                          bool leftPlayerTurn) {
    if (ScoreboardController* boards = mHub.Scoreboards.Get())
        boards->UpdateNumericScore(leftScore, rightScore, leftStreak, rightStreak, leftPlayerTurn);
    // Outside the board check, so the server gets the left score even when there is no scoreboard
    // to draw it.
    SendScore(leftScore);
}

void IngameScoreRelay::SendScore(int leftScore) {
    // The game server hears the local player's score in a match against a person who plays elsewhere.
    const V2MatchView* gm = mHub.GameManager.Get();
    // Only these two kinds are ruled out by name; a match of another kind that has no session
    // stops at the next check instead.
    if (!gm || gm->Is(V2MatchKind::VersusAI) || gm->Is(V2MatchKind::Hotseat)) return;
    if (V2MultiSessionClient* session = gm->Session()) session->SendScore(leftScore);
}

void IngameScoreRelay::UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak,
                                        bool leftPlayerTurn, int leftTurns, int rightTurns) {
    ScoreboardController* boards = mHub.Scoreboards.Get();
    // Without the scoreboard controller the whole update ends here, so the panel is not told of
    // the turn and no score is sent.
    if (!boards) return;
    boards->UpdateNumericScore(leftScore, rightScore, leftStreak, rightStreak, leftPlayerTurn);
    const auto average = [](int score, int turns) {
        // The casts keep the fraction: 5 points in 2 turns give 2.5, where integer division would
        // give 2. Zero turns would divide by zero, so that side shows 0.
        return turns == 0 ? 0.0f : static_cast<float>(score) / static_cast<float>(turns);
    };
    boards->UpdateCaromAverageScore(average(leftScore, leftTurns), average(rightScore, rightTurns));
    // Reached with every carom score update, whether or not the score changed.
    if (CaromMatchPanel* carom = mHub.CaromPanel.Get()) carom->TurnPassed();
    SendScore(leftScore);
}

void IngameScoreRelay::ResetScoreboard() {
    if (ScoreboardController* boards = mHub.Scoreboards.Get()) boards->ResetScoreboard();
    if (CaromMatchPanel* carom = mHub.CaromPanel.Get()) carom->HideCaromMatchSettings();
    if (TurnIndicator* left = mHub.LeftPlayerTurnIndicator.Get()) left->TurnEnd();
    if (TurnIndicator* right = mHub.RightPlayerTurnIndicator.Get()) right->TurnEnd();
}

void IngameScoreRelay::GetMatchScoreOffer(int score) {
    // An end score is above 0 and no higher than this match's highest offer; any other is no honest offer.
    CaromMatchPanel* carom = mHub.CaromPanel.Get();
    // The empty check must come before max_element, whose result could not be read for an empty
    // list. Only the limits are tested, not membership: with offers of 20, 30 and 40, a score of
    // 25 or 40 passes, while 0 and 41 are dropped.
    const bool honest = carom && !carom->Offers().empty() && score > 0 &&
                        score <= *std::max_element(carom->Offers().begin(), carom->Offers().end());
    if (!honest) {
        Logger::LogError("Opponent's end-score offer " + std::to_string(score) + " is out of range; dropped");
        return;
    }
    mHub.PlaySound(SoundType::IngameMatchNotif, true);
    carom->OpenOpponenentOffered(score);
    carom->UpdateOfferExpire(true);
}

int IngameScoreRelay::GetMatchScoreOfferResponse(bool accepted) {
    // Played before the panel lookup, so the player hears the answer even when the method then
    // returns 0.
    mHub.PlaySound(SoundType::IngameMatchNotif, true);
    CaromMatchPanel* carom = mHub.CaromPanel.Get();
    if (!carom) return 0;
    // The offer's expiry is switched off for either answer, the counterpart of the true passed in
    // GetMatchScoreOffer.
    carom->UpdateOfferExpire(false);
    if (accepted) carom->OpenAcceptedMain();
    else carom->UpdateNewEndScoreStatus(false);
    return accepted ? carom->OfferedScore() : carom->EndScore();
}

void IngameScoreRelay::OpenCaromMatchSettings() {
    const V2MatchView* gm = mHub.GameManager.Get();
    CaromMatchPanel* carom = mHub.CaromPanel.Get();
    // Players() is read again below for the agreed score, so it must exist; the click sound is
    // held back too when the panel cannot open.
    if (!gm || !carom || gm->IsOver() || !gm->Players()) return;
    mHub.PlaySound(SoundType::ButtonClick, true);
    carom->OpenCaromMatchSettings(gm->Players()->SetScore);
}

void IngameScoreRelay::InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet) {
    if (CaromMatchPanel* carom = mHub.CaromPanel.Get()) carom->InitCaromMatchOffers(threeCushion, bet);
}

} // namespace Quendra
