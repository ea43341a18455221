#pragma once
#include "records/web/game_type.h"

namespace Quendra {

// The verdict on one tutorial attempt.
enum class TutorialVerdict { Fail, SecondShot, Finish };

// The tutorial match's only judge: no rules, turns or fouls, just whether the prepared shot was made.
// Pocket games need their object balls down (snooker two, over two shots); carom needs the white ball to
// touch both others in one attempt, three-cushion with three rails of the white ball before the second.
class TutorialShotJudge {
public:
    explicit TutorialShotJudge(QuendraService::GameType gameType);

    // A new attempt: rails, contacts and the inning's judgement cleared.
    void ResetAttempt();
    // An object ball went down; true when it starts the snooker second shot.
    bool OnBallPocketed();
    void OnRailHit(int ballId);
    // A contact of a ball with another ball; true when it made the carom point.
    bool OnBallContact(int ballId, int otherBallId);
    TutorialVerdict Verdict() const;
    // The finish was taken: nothing after it counts.
    void MarkFinished() { mTutorialSuccess = true; }

    bool IsPocketless() const;
    bool IsSnookerSecondStep() const { return mSnookerSecondStep; }
    bool TutorialSuccess() const { return mTutorialSuccess; }
    bool BallPocketed() const { return mPocketedBallCount > 0; }
    bool IsPocketlessShotSuccess() const { return mPocketlessShotSuccess; }
    int GoalCount() const { return mGoalCount; }
    int RailHits() const { return mRailHits; }

private:
    QuendraService::GameType mGameType;
    int mGoalCount = 1;
    int mPocketedBallCount = 0;
    int mRailHits = 0;
    bool mInningEnd = false;
    bool mHitRedBall = false, mHitYellowBall = false;
    bool mPocketlessShotSuccess = false;
    bool mSnookerSecondStep = false;
    bool mTutorialSuccess = false;
};

} // namespace Quendra
