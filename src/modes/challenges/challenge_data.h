#pragma once
#include <memory>
#include <optional>
#include <vector>
#include "modes/challenges/challenge_step_data.h"
#include "records/web/challenge_item_type.h"
#include "records/web/game_type.h"

namespace Quendra::UI {

using StepList = std::vector<std::shared_ptr<ChallengeStepData>>;

// One challenge set: its kind, the table it is played on and its steps.
struct ChallengeItemData {
    std::int32_t ChallengeIndex = 0;
    std::optional<QuendraService::GameType> FixedGameType;
    // Absent when the document gave none; such a set stays listed, unsorted.
    std::optional<StepList> Steps;
};

// The challenge document: every set.
struct ChallengeData {
    std::vector<ChallengeItemData> ChallengeItems;

    const ChallengeItemData* FindSet(int challengeIndex) const {
        for (const ChallengeItemData& set : ChallengeItems)
            if (set.ChallengeIndex == challengeIndex) return &set;
        return nullptr;
    }
};

// The set and step the lobby hands to the match; the match moves on by raising LastPlayedStepIndex.
class ChallengeGameData {
public:
    ChallengeGameData(StepList steps, int stepIndex, QuendraService::ChallengeItemType itemType)
        : Steps(std::move(steps)), LastPlayedStepIndex(stepIndex), TheChallengeItemType(itemType) {
        if (stepIndex >= 0 && stepIndex < static_cast<int>(Steps.size())) Step = Steps[static_cast<size_t>(stepIndex)];
    }

    // The step being played: the first whose StepIndex is LastPlayedStepIndex.
    const ChallengeStepData* CurrentStep() const {
        for (const auto& step : Steps)
            if (step && step->StepIndex == LastPlayedStepIndex) return step.get();
        return nullptr;
    }
    bool HasNextStep() const { return LastPlayedStepIndex < static_cast<int>(Steps.size()) - 1; }

    StepList Steps;
    int LastPlayedStepIndex = 0;
    std::shared_ptr<ChallengeStepData> Step;
    QuendraService::ChallengeItemType TheChallengeItemType{};
};

} // namespace Quendra::UI
