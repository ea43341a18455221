#pragma once
#include <memory>
#include <optional>
#include <utility>
#include "modes/challenges/challenge_step_data.h"
#include "records/web/game_type.h"

namespace Quendra::UI {

enum class ChallengeStepOutcome : std::uint8_t { Playing, Success, Fail };

// The judge of one challenge step, fed with the table's events as ball ids: the step timer, the shot
// count, the goal of the game, illegal moves and the stars. No engine behind it, so a scripted shot
// can be judged in a test; the table's challenge component feeds it and carries out what it asks
// (balls back to their snapshot, a colour back on its spot). Main thread.
class ChallengeStepRules {
public:
    explicit ChallengeStepRules(const ChallengeStepData& step) : mStep(step) {}
    virtual ~ChallengeStepRules() = default;

    // Seconds the match gives a step: 1.3 times its limit, in single precision, truncated.
    static int StepTime(float timeLimit);
    // The stars of a successful step: 3, 2 or 1.
    static int CalculateStepScore(const ChallengeStepData& step, int timeLeft, int shotsLeft, bool hasShotLimit);
    // The judge of the game type, or null (logged) when the step's kind does not fit the table.
    static std::unique_ptr<ChallengeStepRules> Make(QuendraService::GameType game, const ChallengeStepData& step);

    virtual bool ShotLimitExists() const { return false; }
    virtual bool CanHitBall(int /*ballId*/) const { return true; }
    // A new attempt at the step (the first, a retry or the next step): every counter back to its start.
    virtual void StartStep();

    // The cue struck the cue ball.
    virtual void OnShot();
    virtual void OnBallPocketed(int /*ballId*/) {}
    virtual void OnCueBallPocketed() {}
    void OnBallLeftTable(int /*ballId*/) { HandleIllegalMove(); }
    void OnCueBallLeftTable() { HandleIllegalMove(); }
    // The moving ball touched another ball.
    virtual void OnCueBallCollision(int /*otherId*/, int /*movingId*/) {}
    virtual void OnBallRail(int /*ballId*/) {}
    // One second of the step timer.
    void TimerTick();
    // The balls rest (and once before the first shot of a step): success, failure or another shot.
    virtual void UpdateStepState() { mHitResolved = true; }

    // Statistics: shots left (0 without a limit) and the score so far.
    virtual int ShotsLeft() const { return 0; }
    virtual int CurrentScore() const { return 0; }

    ChallengeStepOutcome Outcome() const { return mOutcome; }
    int Stars() const { return mStars; }
    int TimeLeft() const { return mTimeLeft; }
    bool IsTimedOut() const { return mIsTimedOut; }
    bool HitResolved() const { return mHitResolved; }
    int CurrentShotCount() const { return mCurrentShotCount; }
    // Whether the balls must go back to their places before the shot; cleared by reading.
    bool TakeRestoreRequest() { return std::exchange(mRestoreRequested, false); }
    // A snooker colour to put back on its spot now the balls rest; cleared by reading.
    std::optional<int> TakeBallToReset() { return std::exchange(mBallToReset, std::nullopt); }
    const ChallengeStepData& Step() const { return mStep; }

protected:
    virtual void HandleIllegalMove() { mRestoreRequested = true; }
    void Succeed(int shotsLeft, bool hasShotLimit);
    void Fail();
    bool Decided() const { return mOutcome != ChallengeStepOutcome::Playing; }

    const ChallengeStepData& mStep;
    std::optional<int> mBallToReset;

private:
    ChallengeStepOutcome mOutcome = ChallengeStepOutcome::Playing;
    int mStars = 0;
    int mTimeLeft = 0;
    int mCurrentShotCount = 0;
    bool mIsTimedOut = false;
    bool mHitResolved = true;
    bool mRestoreRequested = false;
};

// Pocket every object ball the step places, within the shot limit.
class EightBallChallengeRules : public ChallengeStepRules {
public:
    explicit EightBallChallengeRules(const EightBallChallengeStepData& step) : ChallengeStepRules(step), mEight(step) {}
    bool ShotLimitExists() const override { return mEight.MaximumAttempts > 0; }
    void StartStep() override;
    void OnShot() override;
    void OnBallPocketed(int ballId) override;
    void OnCueBallPocketed() override { HandleIllegalMove(); }
    void UpdateStepState() override;
    int ShotsLeft() const override { return mEight.MaximumAttempts - CurrentShotCount(); }
    int PocketedBallCount() const { return mPocketedBallCount; }
    int GoalCount() const { return static_cast<int>(mEight.BallPositions.size()) - 1; }

protected:
    void HandleIllegalMove() override;

private:
    const EightBallChallengeStepData& mEight;
    int mPocketedBallCount = 0;
    int mPocketedBallsBeforeShot = 0;
};

// Reach the target score with reds and colours in turn, a red first; any foul ends the step.
class SnookerChallengeRules : public ChallengeStepRules {
public:
    explicit SnookerChallengeRules(const SnookerChallengeStepData& step) : ChallengeStepRules(step), mSnooker(step) {}
    // Snooker ball ids: the cue ball 0, reds 1 to 15, colours 16 (black) to 21 (yellow).
    static bool IsRed(int ballId) { return ballId >= 1 && ballId <= 15; }
    static int PointsOf(int ballId);

    bool ShotLimitExists() const override { return mSnooker.MaximumAttempts > 0; }
    bool CanHitBall(int ballId) const override { return mIsRedOn == IsRed(ballId); }
    void StartStep() override;
    void OnBallPocketed(int ballId) override;
    void OnCueBallPocketed() override { HandleIllegalMove(); }
    void OnCueBallCollision(int otherId, int movingId) override;
    void UpdateStepState() override;
    int ShotsLeft() const override { return mSnooker.MaximumAttempts - CurrentShotCount(); }
    int CurrentScore() const override { return mCurrentScore; }
    bool IsRedOn() const { return mIsRedOn; }

protected:
    void HandleIllegalMove() override { Fail(); }

private:
    const SnookerChallengeStepData& mSnooker;
    int mCurrentScore = 0;
    bool mIsRedOn = false;
    bool mFirstCollision = true;
    bool mScoredThisShot = false;
};

// Carom and three-cushion: every shot must score (the white touches both other balls, in three-cushion
// after three cushions) until the streak is reached.
class PocketlessChallengeRules : public ChallengeStepRules {
public:
    static constexpr int ThreeCushionRailHitLimit = 3;
    // Carom ball ids: white 0 (the player's), yellow 1, red 2.
    PocketlessChallengeRules(const PocketlessChallengeStepData& step, bool threeCushion)
        : ChallengeStepRules(step), mPocketless(step), mThreeCushion(threeCushion) {}
    void StartStep() override;
    void OnCueBallCollision(int otherId, int movingId) override;
    void OnBallRail(int ballId) override;
    void UpdateStepState() override;
    int CurrentScore() const override { return mCurrentScore; }

private:
    void ResetShot();

    const PocketlessChallengeStepData& mPocketless;
    bool mThreeCushion;
    int mCurrentScore = 0;
    int mRailsHit = 0;
    bool mHitRedBall = false, mHitYellowBall = false, mScoredThisShot = false, mFirstShotMade = false;
};

} // namespace Quendra::UI
