/*
 * Scores a tutorial shot from pocket, rail and contact events and turns the tally into a verdict.
 * Pocketed balls add up across attempts, while rails, contacts and the inning's end start afresh
 * with each ResetAttempt. After MarkFinished, further pockets and contacts are ignored.
 */
#include "modes/tutorial_shot_judge.h"

#include "modes/tutorial_game_data.h"

namespace Quendra {

using QuendraService::GameType;

namespace {
// The carom layouts' ids: the white cue ball, the yellow and the red.
constexpr int kWhite = 0, kYellow = 1, kRed = 2;
} // namespace

TutorialShotJudge::TutorialShotJudge(GameType gameType) : mGameType(gameType) {
    // A layout of 10 balls gives a goal of 9; snooker ignores its layout size.
    mGoalCount = gameType == GameType::Snooker ? 2 : static_cast<int>(TutorialGameData::LayoutOf(gameType).size()) - 1;
}

bool TutorialShotJudge::IsPocketless() const {
    return mGameType == GameType::Carom || mGameType == GameType::ThreeCushion;
}

void TutorialShotJudge::ResetAttempt() {
    mRailHits = 0;
    mInningEnd = false;
    mHitRedBall = mHitYellowBall = false;
}

bool TutorialShotJudge::OnBallPocketed() {
    if (mTutorialSuccess) return false;
    ++mPocketedBallCount;
    // Just the first snooker pocket returns true, because the flag stays set across attempts.
    if (mGameType != GameType::Snooker || mSnookerSecondStep) return false;
    mSnookerSecondStep = true;
    return true;
}

void TutorialShotJudge::OnRailHit(int ballId) {
    // Three cushions are the white ball's own; an object ball's rails do not help it.
    if (ballId == kWhite && mGameType == GameType::ThreeCushion && !mInningEnd) ++mRailHits;
}

bool TutorialShotJudge::OnBallContact(int ballId, int otherBallId) {
    if (mTutorialSuccess || !IsPocketless() || ballId != kWhite) return false;
    if (otherBallId == kYellow) mHitYellowBall = true;
    if (otherBallId == kRed) mHitRedBall = true;
    if (!mHitYellowBall || !mHitRedBall || mPocketlessShotSuccess || mInningEnd) return false;
    // The second contact closes the inning even when it scores nothing: with 2 rails,
    // three-cushion fails here and later rails no longer count.
    mInningEnd = true;
    if (mGameType == GameType::ThreeCushion && mRailHits < 3) return false;
    mPocketlessShotSuccess = true;
    return true;
}

TutorialVerdict TutorialShotJudge::Verdict() const {
    if (IsPocketless()) return mPocketlessShotSuccess ? TutorialVerdict::Finish : TutorialVerdict::Fail;
    // Checked before the snooker case: one ball down gives SecondShot, two give Finish.
    if (mPocketedBallCount >= mGoalCount) return TutorialVerdict::Finish;
    if (mGameType == GameType::Snooker && mPocketedBallCount == 1) return TutorialVerdict::SecondShot;
    return TutorialVerdict::Fail;
}

} // namespace Quendra
