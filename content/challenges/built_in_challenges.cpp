/*
 * Reads the built-in challenge document against the real table layouts and turns one set into a
 * playable game. Read passes FitsTable to the document reader as its ball check, and GameFor goes
 * through Read, so it picks from a document checked in this way.
 */
#include "content/challenges/built_in_challenges.h"

#include <algorithm>
#include "content/tables/table_layouts.h"

namespace Quendra {

bool BuiltInChallenges::FitsTable(QuendraService::GameType game, int /*ballId*/, Vector3 position) {
    const TableLayout table = TableLayouts::ForGame(game);
    // The height given in the document is ignored: the ball is tested resting on the bed. Each
    // pocket is moved to that height too, so the distance is purely horizontal. A centre exactly
    // HoleRadius away still fits.
    const Vector3 atRest{position.x, table.BallRadius, position.z};
    if (!table.IsOnBed(atRest)) return false;
    for (const TablePocket& pocket : table.Pockets)
        if (Vector3::Distance(Vector3{pocket.Position.x, atRest.y, pocket.Position.z}, atRest) < pocket.HoleRadius)
            return false;
    return true;
}

UI::ChallengeData BuiltInChallenges::Read(const std::string& text) {
    return UI::ChallengeDataReader::ReadChallengeData(text, &FitsTable);
}

std::shared_ptr<UI::ChallengeGameData> BuiltInChallenges::GameFor(QuendraService::GameType game, int stepIndex) {
    const UI::ChallengeData data = Read(DefaultChallengeData());
    for (const UI::ChallengeItemData& set : data.ChallengeItems) {
        // Sets without steps are passed over, which keeps last at 0 or above, as std::clamp needs.
        // The first matching set wins. With five steps, a stepIndex of 7 enters at 4 and -1 enters
        // at 0.
        if (UI::ChallengeDataReader::GameOfSet(set) != game || !set.Steps || set.Steps->empty()) continue;
        const int last = static_cast<int>(set.Steps->size()) - 1;
        return std::make_shared<UI::ChallengeGameData>(
            *set.Steps, std::clamp(stepIndex, 0, last),
            static_cast<QuendraService::ChallengeItemType>(set.ChallengeIndex));
    }
    return nullptr;
}

} // namespace Quendra
