#pragma once
#include <vector>
#include "records/realtime/eight_ball_type.h"
#include "records/web/bet.h"

namespace Quendra {

class IngameUIManager;

// The scoreboards' side of the interface, owned by the interface hub: a pocketed ball goes to the game
// type's ball tray (not the nine-ball 9, not in an eight-ball solo challenge), scores go to the snooker and
// carom boards and, in a match against a remote person, to the game server; the carom end-score offers
// go to their panel. It keeps the ball bed as shown. Main thread only.
class IngameScoreRelay {
public:
    explicit IngameScoreRelay(IngameUIManager& hub) : mHub(hub) {}
    IngameScoreRelay(const IngameScoreRelay&) = delete;
    IngameScoreRelay& operator=(const IngameScoreRelay&) = delete;

    void AddBallToBed(int ballNumber);
    void UpdateBallbed(const std::vector<int>& pocketedBalls);
    void InitEightBallBed(QuendraNetwork::EightBallType localGroup);
    void InitEightballScoreboard();
    void InitNineBallScoreboard();
    void InitSnookerScoreboard(bool leftPlayerTurn);
    // The end score and its offers are set up at the first call of a match.
    void InitCaromScoreboard(bool leftPlayerTurn);
    void AddBallToSnookerScoreboard(bool thisPlayer, int ball);
    void EnableNineBallIndicator(int ballNumber);
    void DisableNineBallIndicator();
    void UpdateSnookerScore(int leftScore, int rightScore, int leftStreak, int rightStreak, bool leftPlayerTurn);
    // Averages are score / turns, 0 for a side without a turn.
    void UpdateCaromScore(int leftScore, int rightScore, int leftStreak, int rightStreak, bool leftPlayerTurn,
                          int leftTurns, int rightTurns);
    // Game over: the active board greys out and both turn banners close.
    void ResetScoreboard();

    // The opponent's end-score offer: the notification sound and the offer panel; an offer outside this
    // match's table is logged and dropped.
    void GetMatchScoreOffer(int score);
    // The opponent's answer to this player's offer; gives the agreed end score (the offer when accepted,
    // the standard limit when refused, 0 without a panel).
    int GetMatchScoreOfferResponse(bool accepted);
    // The carom scoreboard was tapped: the panel with the agreed end score (not after game over).
    void OpenCaromMatchSettings();
    void InitCaromMatchOffers(bool threeCushion, QuendraService::Bet bet);

    const std::vector<int>& BallBed() const { return mBallBed; }
    QuendraNetwork::EightBallType EightBallBedGroup() const { return mBedGroup; }

private:
    // A snooker or carom score change for the game server of a live match.
    void SendScore(int leftScore);

    IngameUIManager& mHub;
    std::vector<int> mBallBed;
    QuendraNetwork::EightBallType mBedGroup = QuendraNetwork::EightBallType::None;
    bool mCaromOffersReady = false;
};

} // namespace Quendra
