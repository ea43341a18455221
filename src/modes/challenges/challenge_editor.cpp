/*
 * Edits the challenge file in memory and writes it back whole. LoadChallengeData fills mData
 * through ChallengeDataReader, SaveStep changes one step there, and the writer replaces the file
 * with the complete document. Load before the first SaveStep: the save writes only what mData
 * holds, so sets already in the file would otherwise be lost.
 */
#include "modes/challenges/challenge_editor.h"

#include <fstream>
#include <sstream>
#include "frame/log/logger.h"
#include "modes/challenges/challenge_data_reader.h"

namespace Quendra::UI {

ChallengeEditor::ChallengeEditor(const std::filesystem::path& dataFolder)
    : mSaveFilePath(dataFolder / CHALLENGE_FILE_NAME) {}

std::string ChallengeEditor::ReadChallengeDataFile() const {
    std::ifstream in(mSaveFilePath, std::ios::binary);
    if (!in) {
        Logger::LogError("Exception at ChallengeEditor.ReadChallengeDataFile: cannot open " + mSaveFilePath.string() +
                         "||||");
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool ChallengeEditor::WriteToChallengeDataFile(const std::string& text) const {
    std::ofstream out(mSaveFilePath, std::ios::binary | std::ios::trunc);
    if (out) out << text;
    if (!out) {
        Logger::LogError("Exception at ChallengeEditor.WriteToChallengeDataFile: cannot write " +
                         mSaveFilePath.string() + "||||");
        return false;
    }
    return true;
}

void ChallengeEditor::LoadChallengeData() {
    std::error_code ec;
    // With the error code, exists reports a failed lookup as false instead of throwing, so that
    // case starts empty too.
    mData = std::filesystem::exists(mSaveFilePath, ec) ? ChallengeDataReader::ReadChallengeData(ReadChallengeDataFile())
                                                       : ChallengeData{};
}

bool ChallengeEditor::SaveStep(QuendraService::ChallengeItemType set, const StepForm& form) {
    const int index = static_cast<int>(set);
    ChallengeItemData* target = nullptr;
    for (ChallengeItemData& s : mData.ChallengeItems)
        if (s.ChallengeIndex == index) target = &s;
    if (!target) {
        mData.ChallengeItems.push_back({index, std::nullopt, StepList{}});
        // Taken again from the container, since the search left the pointer null.
        target = &mData.ChallengeItems.back();
    }
    if (!target->Steps) target->Steps.emplace();
    StepList& steps = *target->Steps;
    const ChallengeStepData base(index, form.StepIndex, form.TimeLimit, form.Balls, form.ThreeStars, form.TwoStars);
    std::shared_ptr<ChallengeStepData> step;
    // The set decides the kind, not the form, so values of other kinds are dropped: a Pocketless
    // step keeps TargetScoreStreak and ignores MaximumAttempts.
    switch (ChallengeDataReader::StepKindOfSet(index)) {
    case ChallengeStepKind::Snooker:
        step = std::make_shared<SnookerChallengeStepData>(base, form.TargetScore, form.MaximumAttempts);
        break;
    case ChallengeStepKind::Pocketless:
        step = std::make_shared<PocketlessChallengeStepData>(base, form.TargetScoreStreak);
        break;
    default: step = std::make_shared<EightBallChallengeStepData>(base, form.MaximumAttempts); break;
    }
    // StepIndex is used as a position in the list. With 5 steps, 0 to 4 replace; -1, 5 or 9
    // append, and the new step is numbered 5.
    if (form.StepIndex >= 0 && form.StepIndex < static_cast<int>(steps.size())) {
        steps[static_cast<size_t>(form.StepIndex)] = step;
    } else {
        // A new step goes after the last, numbered by its place.
        step->StepIndex = static_cast<int>(steps.size());
        steps.push_back(step);
    }
    // When this write fails, the edit still stays in mData.
    return WriteToChallengeDataFile(ChallengeDataReader::Write(mData));
}

} // namespace Quendra::UI
