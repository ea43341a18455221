/*
 * Judges one challenge step from the table's events. Make picks the rules for the game, StartStep
 * resets them, the events of a shot move the counters, and UpdateStepState weighs those once the
 * balls rest. That call is also needed once before the first shot, since the snooker and carom
 * rules use it to arm their first turn. The StartStep and UpdateStepState overrides run the base
 * version first, where the shared state lives. The first Succeed or Fail stands until the next
 * StartStep.
 */
#include "modes/challenges/challenge_step_rules.h"

#include "frame/log/logger.h"

namespace Quendra::UI {

using QuendraService::GameType;

int ChallengeStepRules::StepTime(float timeLimit) {
    // Kept as a float so the product rounds before the cut: a limit of 10 gives 13, while a wider
    // 12.9999995 would be cut to 12. A limit of 45 gives 58.
    const float product = timeLimit * 1.3f;
    return static_cast<int>(product);
}

int ChallengeStepRules::CalculateStepScore(const ChallengeStepData& step, int timeLeft, int shotsLeft,
                                           bool hasShotLimit) {
    auto passes = [&](const ChallengeScoreRequirement& r) {
        const bool time = static_cast<float>(timeLeft) >= r.LeftoverTime;
        // False without a shot limit, so Or then rests on time alone; And skips the shot test and
        // comes to the same.
        const bool shots = hasShotLimit && shotsLeft >= r.LeftoverAttemptCount;
        switch (r.ChallengeScoreRequirementType) {
        case ChallengeScoreRequirementTypeEnum::And: return time && (!hasShotLimit || shots);
        case ChallengeScoreRequirementTypeEnum::Or: return time || shots;
        }
        return false;
    };
    if (passes(step.ThreeStarsRequirement)) return 3;
    if (passes(step.TwoStarsRequirement)) return 2;
    return 1;
}

std::unique_ptr<ChallengeStepRules> ChallengeStepRules::Make(GameType game, const ChallengeStepData& step) {
    switch (game) {
    case GameType::EightBall:
    case GameType::NineBall:
        // The cast gives null for a step of another kind, which leads to the log and the null
        // result. The rules keep a reference to the step, so it must outlive them.
        if (const auto* s = dynamic_cast<const EightBallChallengeStepData*>(&step))
            return std::make_unique<EightBallChallengeRules>(*s);
        break;
    case GameType::Snooker:
        if (const auto* s = dynamic_cast<const SnookerChallengeStepData*>(&step))
            return std::make_unique<SnookerChallengeRules>(*s);
        break;
    case GameType::Carom:
    case GameType::ThreeCushion:
        if (const auto* s = dynamic_cast<const PocketlessChallengeStepData*>(&step))
            return std::make_unique<PocketlessChallengeRules>(*s, game == GameType::ThreeCushion);
        break;
    default: break;
    }
    Logger::LogError("Challenge step " + std::to_string(step.ChallengeIndex) + "/" + std::to_string(step.StepIndex) +
                     " does not fit the table of game type " + std::to_string(static_cast<int>(game)));
    return nullptr;
}

void ChallengeStepRules::StartStep() {
    mOutcome = ChallengeStepOutcome::Playing;
    mStars = 0;
    mIsTimedOut = false;
    mCurrentShotCount = 0;
    // No shot is rolling yet, so running out of time before the first shot fails the step at once.
    mHitResolved = true;
    mRestoreRequested = false;
    mBallToReset.reset();
    mTimeLeft = StepTime(mStep.TimeLimit);
}

void ChallengeStepRules::OnShot() {
    ++mCurrentShotCount;
    mHitResolved = false;
}

void ChallengeStepRules::TimerTick() {
    if (Decided()) return;
    // Goes below zero while a late shot still rolls, so readers must expect negative values.
    --mTimeLeft;
    if (mTimeLeft > 0) return;
    mIsTimedOut = true;
    // A shot still rolling is decided when the balls rest.
    if (mHitResolved) Fail();
}

void ChallengeStepRules::Succeed(int shotsLeft, bool hasShotLimit) {
    if (Decided()) return;
    mOutcome = ChallengeStepOutcome::Success;
    mStars = CalculateStepScore(mStep, mTimeLeft, shotsLeft, hasShotLimit);
}

void ChallengeStepRules::Fail() {
    if (Decided()) return;
    mOutcome = ChallengeStepOutcome::Fail;
    mStars = 0;
}

// --- Eight-ball ---

void EightBallChallengeRules::StartStep() {
    ChallengeStepRules::StartStep();
    mPocketedBallCount = 0;
    mPocketedBallsBeforeShot = 0;
}

void EightBallChallengeRules::OnShot() {
    ChallengeStepRules::OnShot();
    mPocketedBallsBeforeShot = mPocketedBallCount;
}

void EightBallChallengeRules::OnBallPocketed(int /*ballId*/) { ++mPocketedBallCount; }

void EightBallChallengeRules::HandleIllegalMove() {
    ChallengeStepRules::HandleIllegalMove();
    // Takes back what the shot had pocketed: with 2 down before it and a third pocketed before the
    // foul, the count returns to 2. The shot itself stays counted.
    mPocketedBallCount = mPocketedBallsBeforeShot;
}

void EightBallChallengeRules::UpdateStepState() {
    ChallengeStepRules::UpdateStepState();
    if (Decided()) return;
    // The goal is tested first, so the last allowed shot, or one still rolling at time-out, can
    // win. Four ball positions make a goal of 3.
    if (mPocketedBallCount >= GoalCount()) Succeed(ShotsLeft(), ShotLimitExists());
    else if ((ShotLimitExists() && CurrentShotCount() >= mEight.MaximumAttempts) || IsTimedOut()) Fail();
}

// --- Snooker ---

int SnookerChallengeRules::PointsOf(int ballId) {
    static const int colours[] = {7, 5, 4, 3, 6, 2}; // black, blue, brown, green, pink, yellow
    if (IsRed(ballId)) return 1;
    if (ballId >= 16 && ballId <= 21) return colours[ballId - 16];
    return 0;
}

void SnookerChallengeRules::StartStep() {
    ChallengeStepRules::StartStep();
    mCurrentScore = 0;
    // The opening UpdateStepState flips this to true, so the first shot is on a red.
    mIsRedOn = false;
    mFirstCollision = true;
    mScoredThisShot = false;
}

void SnookerChallengeRules::OnCueBallCollision(int otherId, int /*movingId*/) {
    if (!mFirstCollision) return;
    mFirstCollision = false;
    if (!CanHitBall(otherId)) HandleIllegalMove();
}

void SnookerChallengeRules::OnBallPocketed(int ballId) {
    const bool red = IsRed(ballId);
    const bool legal = (red && mIsRedOn) || (!red && !mIsRedOn && !mScoredThisShot);
    if (!legal) return HandleIllegalMove();
    mCurrentScore += PointsOf(ballId);
    mScoredThisShot = true;
    if (!red) mBallToReset = ballId;
}

void SnookerChallengeRules::UpdateStepState() {
    ChallengeStepRules::UpdateStepState();
    if (!Decided()) {
        // A shot without a score fails the step; the shot count test spares the opening call, made
        // before any shot.
        if (mCurrentScore >= mSnooker.TargetScore) Succeed(ShotsLeft(), ShotLimitExists());
        else if ((ShotLimitExists() && CurrentShotCount() >= mSnooker.MaximumAttempts) || IsTimedOut() ||
                 (!mScoredThisShot && CurrentShotCount() > 0))
            Fail();
    }
    mScoredThisShot = false;
    mIsRedOn = !mIsRedOn;
}

// --- Carom and three-cushion ---

void PocketlessChallengeRules::ResetShot() {
    mRailsHit = 0;
    mHitRedBall = mHitYellowBall = mScoredThisShot = false;
}

void PocketlessChallengeRules::StartStep() {
    ChallengeStepRules::StartStep();
    ResetShot();
    mCurrentScore = 0;
    mFirstShotMade = false;
}

void PocketlessChallengeRules::OnBallRail(int ballId) {
    if (ballId == 0) ++mRailsHit;
}

void PocketlessChallengeRules::OnCueBallCollision(int otherId, int movingId) {
    if (movingId != 0) return;
    if (otherId == 1) mHitYellowBall = true;
    if (otherId == 2) mHitRedBall = true;
    if (!mHitYellowBall || !mHitRedBall || mScoredThisShot) return;
    // Cushions count only up to the second ball: yellow, two rails, then red gives 2, below 3, and
    // fails.
    if (mThreeCushion && mRailsHit < ThreeCushionRailHitLimit) return Fail();
    mScoredThisShot = true;
    ++mCurrentScore;
}

void PocketlessChallengeRules::UpdateStepState() {
    ChallengeStepRules::UpdateStepState();
    if (!Decided()) {
        if (mCurrentScore >= mPocketless.TargetScoreStreak) Succeed(0, false);
        else if ((!mScoredThisShot && mFirstShotMade) || IsTimedOut()) Fail();
    }
    ResetShot();
    // Already set by the opening call, so a scoreless rest counts as a failure from the first shot
    // on.
    mFirstShotMade = true;
}

} // namespace Quendra::UI
