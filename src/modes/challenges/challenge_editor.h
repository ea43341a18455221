#pragma once
#include <filesystem>
#include <map>
#include <string>
#include "modes/challenges/challenge_data.h"

namespace Quendra::UI {

// The level designer's side of the challenge file: reads "challengeData.txt" in a data folder, puts an
// edited step in its set (at its StepIndex, or after the last) as the set's step kind, and writes the
// whole file back in the format the game reads. A developer tool; the player's game never makes one.
class ChallengeEditor {
public:
    static constexpr const char* CHALLENGE_FILE_NAME = "challengeData.txt";

    explicit ChallengeEditor(const std::filesystem::path& dataFolder);

    // The file's text; empty (logged) when it cannot be read.
    std::string ReadChallengeDataFile() const;
    // False (logged) when the file cannot be written.
    bool WriteToChallengeDataFile(const std::string& text) const;
    // The file as the editor's data; a missing file starts empty.
    void LoadChallengeData();

    // The values of the form for one step of a set; `balls` are the table's balls at rest.
    struct StepForm {
        int StepIndex = 0;
        float TimeLimit = 0.0f;
        int MaximumAttempts = 0;
        int TargetScore = 0;
        int TargetScoreStreak = 0;
        ChallengeScoreRequirement ThreeStars, TwoStars;
        std::map<int, CustomVector3> Balls;
    };
    // Replaces or appends the step in the set (made when missing) and saves the file; false when the
    // save failed.
    bool SaveStep(QuendraService::ChallengeItemType set, const StepForm& form);

    const ChallengeData& Data() const { return mData; }
    const std::filesystem::path& SaveFilePath() const { return mSaveFilePath; }

private:
    ChallengeData mData;
    std::filesystem::path mSaveFilePath;
};

} // namespace Quendra::UI
