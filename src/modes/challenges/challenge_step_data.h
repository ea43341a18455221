#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include "frame/core/custom_vector3.h"
#include "platform/core/vector3.h"

namespace Quendra::UI {

enum class ChallengeScoreRequirementTypeEnum : std::int32_t { Or = 0, And = 1 };

// What a number of stars needs: seconds and shots still left when the step succeeds.
struct ChallengeScoreRequirement {
    float LeftoverTime = 0.0f;
    std::int32_t LeftoverAttemptCount = 0;
    ChallengeScoreRequirementTypeEnum ChallengeScoreRequirementType = ChallengeScoreRequirementTypeEnum::Or;
};

// The kind of a step, chosen by its "$type" when read; Plain when the document named none.
enum class ChallengeStepKind : std::uint8_t { Plain, EightBall, Snooker, Pocketless };

// One level of a challenge set: the balls it places, its time and the two star requirements.
class ChallengeStepData {
public:
    ChallengeStepData() = default;
    ChallengeStepData(int challengeIndex, int stepIndex, float timeLimit, std::map<int, CustomVector3> ballPositions,
                      ChallengeScoreRequirement threeStars, ChallengeScoreRequirement twoStars)
        : ChallengeIndex(challengeIndex),
          StepIndex(stepIndex),
          TimeLimit(timeLimit),
          ThreeStarsRequirement(threeStars),
          TwoStarsRequirement(twoStars),
          BallPositions(std::move(ballPositions)) {}
    virtual ~ChallengeStepData() = default;

    virtual ChallengeStepKind Kind() const { return ChallengeStepKind::Plain; }
    virtual std::shared_ptr<ChallengeStepData> Clone() const { return std::make_shared<ChallengeStepData>(*this); }

    // The ball's place; the id must be one of BallPositions.
    Vector3 GetBallPosition(int ballID) const { return BallPositions.at(ballID).ToVector3(); }

    std::int32_t ChallengeIndex = 0;
    std::int32_t StepIndex = 0;
    float TimeLimit = 0.0f;
    ChallengeScoreRequirement ThreeStarsRequirement;
    ChallengeScoreRequirement TwoStarsRequirement;
    std::map<int, CustomVector3> BallPositions;
};

// Pocket every placed object ball within the shot limit (0: no limit).
class EightBallChallengeStepData : public ChallengeStepData {
public:
    EightBallChallengeStepData() = default;
    EightBallChallengeStepData(const ChallengeStepData& base, int maximumAttempts)
        : ChallengeStepData(base), MaximumAttempts(maximumAttempts) {}
    ChallengeStepKind Kind() const override { return ChallengeStepKind::EightBall; }
    std::shared_ptr<ChallengeStepData> Clone() const override {
        return std::make_shared<EightBallChallengeStepData>(*this);
    }

    std::int32_t MaximumAttempts = 0;
};

// Reach the target score, reds and colours in turn, within the shot limit.
class SnookerChallengeStepData : public ChallengeStepData {
public:
    SnookerChallengeStepData() = default;
    SnookerChallengeStepData(const ChallengeStepData& base, int targetScore, int maximumAttempts)
        : ChallengeStepData(base), TargetScore(targetScore), MaximumAttempts(maximumAttempts) {}
    ChallengeStepKind Kind() const override { return ChallengeStepKind::Snooker; }
    std::shared_ptr<ChallengeStepData> Clone() const override {
        return std::make_shared<SnookerChallengeStepData>(*this);
    }

    std::int32_t TargetScore = 0;
    std::int32_t MaximumAttempts = 0;
};

// Carom and three-cushion: score this many points in a row.
class PocketlessChallengeStepData : public ChallengeStepData {
public:
    PocketlessChallengeStepData() = default;
    PocketlessChallengeStepData(const ChallengeStepData& base, int targetScoreStreak)
        : ChallengeStepData(base), TargetScoreStreak(targetScoreStreak) {}
    ChallengeStepKind Kind() const override { return ChallengeStepKind::Pocketless; }
    std::shared_ptr<ChallengeStepData> Clone() const override {
        return std::make_shared<PocketlessChallengeStepData>(*this);
    }

    std::int32_t TargetScoreStreak = 0;
};

} // namespace Quendra::UI
