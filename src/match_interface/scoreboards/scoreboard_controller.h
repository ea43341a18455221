#pragma once
#include <string>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "match_interface/scoreboards/scoreboards.h"

namespace Quendra {

class IngameUIManager;

// The bar at the top of the match screen: one board per kind, of which the game type's is shown. The
// hub forwards the rules' pocket and score events here; the left side is this device's player (player 1
// in a hot-seat match). Main thread.
class ScoreboardController : public KorvelBehaviour {
public:
    EightballScoreboard Eightball;
    NineballScoreboard Nineball;
    CaromScoreboard Carom;
    SnookerScoreboard Snooker;

    void InitEightBallScoreboard(IngameUIManager* hub);
    void InitNineBallScoreboard(IngameUIManager* hub);
    void InitSnookerScoreboard(IngameUIManager* hub, bool leftPlayerTurn);
    void InitCaromScoreboard(IngameUIManager* hub, bool leftPlayerTurn);
    // Names of both players on the board, which becomes the active one.
    void InitScoreboard(Scoreboard& board, IngameUIManager* hub);
    void AddToEightBallPocket(int ballNumber) { Eightball.AddBallToPocket(ballNumber); }
    void AddToNineBallPocket(int ballNumber) { Nineball.AddBallToPocket(ballNumber); }
    void EnableNineballIndicator(int ballNumber) { Nineball.SetBallIndication(ballNumber); }
    void DisableNineballIndicator() { Nineball.DisableNineBallIndication(); }
    void InitEightBallBed(QuendraNetwork::EightBallType type) { Eightball.InitBed(type); }
    void InitBreakingBed() { Eightball.InitBreakingBed(); }
    void UpdateEightBallBed(const std::vector<int>& balls) { Eightball.UpdateBed(balls); }
    void UpdateNineBallBed(const std::vector<int>& balls) { Nineball.UpdateBed(balls); }
    void UpdateNumericScore(int left, int right, int leftStreak, int rightStreak, bool leftPlayerTurn);
    void UpdateCaromAverageScore(float leftAverage, float rightAverage) {
        Carom.UpdateAverageScore(leftAverage, rightAverage);
    }
    void AddBallToSnookerScoreboard(bool thisPlayer, int ball) { Snooker.AddBallToSnookerScoreboard(thisPlayer, ball); }
    void ResetScoreboard();
    Scoreboard* ActiveScoreboard() const { return mActiveScoreboard; }

private:
    // Both flags: the session's flag pictures when held, else each player's round flag from the content host
    // (the default flag when it is hidden, unknown or fails). A hot-seat match shows this player's on both.
    void ShowFlags(Scoreboard& board, IngameUIManager* hub);

    Scoreboard* mActiveScoreboard = nullptr;
    NumericScoreboard* mActiveNumericScoreboard = nullptr;
};

} // namespace Quendra
