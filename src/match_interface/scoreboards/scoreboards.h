#pragma once
#include <string>
#include <vector>
#include "platform/core/color.h"
#include "platform/engine/ref.h"
#include "records/realtime/eight_ball_type.h"

namespace Quendra {

namespace UI {
class Image;
class RawImage;
class Text;
} // namespace UI
class GameObject;
class ScoreboardBall;

// The part every board shares: the two player names (left = this device's player) and the ball pictures.
class Scoreboard {
public:
    virtual ~Scoreboard() = default;
    Ref<GameObject> Root;
    Ref<UI::Text> LeftPlayerName, RightPlayerName;
    // The players' division badges (either may be absent).
    Ref<UI::Image> LeftPlayerDivision, RightPlayerDivision;
    // The players' country flags (either may be absent).
    Ref<UI::RawImage> LeftPlayerFlag, RightPlayerFlag;
    std::vector<Ref<ScoreboardBall>> Balls;

    virtual void ResetScoreboard() = 0;
    void SetNames(const std::string& left, const std::string& right);
    void SetShown(bool shown);
};

// Eight-ball and nine-ball boards: balls still to pot in the active colour, potted ones in the inactive.
class PoolScoreboard : public Scoreboard {
public:
    Color InactiveBallColor{1, 1, 1, 0.22f};
    Color ActiveBallColor = Color::White();

    void ResetScoreboard() override;
    // Gives every ball the active colour, then the listed pocketed balls the inactive one.
    virtual void UpdateBed(const std::vector<int>& balls);
    virtual int GetBallIndex(int ballNumber) const = 0;
    virtual void AddBallToPocket(int ballNumber) = 0;

protected:
    void PaintAt(int index, Color colour);
    // Shows the board with every ball in the active colour, the balls themselves shown or hidden.
    void ShowBoard(bool ballsShown);
};

// Positions 0..6 are this player's group and 7..13 the opponent's; while the table is open the potted
// balls show in one row (UnselectedBalls, ball n at n - 1) instead.
class EightballScoreboard : public PoolScoreboard {
public:
    std::vector<Ref<ScoreboardBall>> UnselectedBalls;
    Ref<GameObject> UnselectedBallsParent, LeftPlayerBalls, RightPlayerBalls;

    void Init();
    void ArrangeUnSelectedUI();
    void InitBreakingBed();
    // The groups are decided: the two rows show, this player's group on the left.
    void InitBed(QuendraNetwork::EightBallType type);
    int GetBallIndex(int ballNumber) const override;
    void AddBallToPocket(int ballNumber) override;
    QuendraNetwork::EightBallType Type() const { return mEightBallType; }
    const std::vector<int>& PocketedBalls() const { return mPocketedBalls; }

private:
    int IndexFor(int ballNumber, QuendraNetwork::EightBallType type) const;
    QuendraNetwork::EightBallType mEightBallType = QuendraNetwork::EightBallType::None;
    std::vector<int> mPocketedBalls;
};

// Balls 1..9, ball n at n - 1, with a marker over the lowest ball on the table.
class NineballScoreboard : public PoolScoreboard {
public:
    Ref<GameObject> Indicator;

    void Init();
    void ResetScoreboard() override;
    int GetBallIndex(int ballNumber) const override { return ballNumber - 1; }
    void AddBallToPocket(int ballNumber) override;
    void SetBallIndication(int ballNumber);
    void DisableNineBallIndication();
    int IndicatedBall() const { return mIndicated; }
    const std::vector<int>& PocketedBalls() const { return mPocketedBalls; }

private:
    std::vector<int> mPocketedBalls;
    int mIndicated = 0;
};

// Points and the current run of both sides (snooker, carom, three-cushion).
class NumericScoreboard : public Scoreboard {
public:
    Ref<UI::Text> LeftPlayerScore, RightPlayerScore, LeftPlayerStreak, RightPlayerStreak;

    void ResetScoreboard() override {}
    virtual void Init(bool leftPlayerTurn);
    // The run shows only for the side at the table.
    void UpdateScore(int leftPlayerScore, int rightPlayerScore, int leftPlayerStreak, int rightPlayerStreak,
                     bool leftPlayerTurn);
};

// Carom: the numeric board with each side's average per turn and the two cue balls.
class CaromScoreboard : public NumericScoreboard {
public:
    Ref<UI::Text> LeftAverage, RightAverage;
    void UpdateAverageScore(float leftAverage, float rightAverage);
};

// Snooker: the numeric board with the count of each colour each side has potted (positions 0..6 this
// player's red to black, 7..13 the opponent's).
class SnookerScoreboard : public NumericScoreboard {
public:
    std::vector<Ref<UI::Text>> BallCounts;

    void Init(bool leftPlayerTurn) override;
    // ball: 1 red .. 7 black; out of range is logged and dropped.
    void AddBallToSnookerScoreboard(bool thisPlayer, int ball);
    int Count(bool thisPlayer, int ball) const;

private:
    std::vector<int> mBallScores;
};

} // namespace Quendra
