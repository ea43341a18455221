#pragma once
#include <map>
#include <optional>
#include "frame/core/custom_vector3.h"
#include "records/web/game_type.h"

namespace Quendra {

// The prepared ball layouts of the tutorial match, by ball id, in the physics table's units. A layout also
// says which balls take part: every other ball leaves the table.
struct TutorialGameData {
    using Layout = std::map<int, CustomVector3>;
    static const Layout BallPositions;
    static const Layout SnookerBallPositionsFirstStep;
    static const Layout SnookerBallPositionsSecondStep;
    static const Layout CaromBallPositions;
    static const Layout CushionBallPositions;

    // The layout a game type starts from (snooker: its first shot).
    static const Layout& LayoutOf(QuendraService::GameType gameType);
    // The ids taking part: three-cushion shares carom's set.
    static bool IsInLayout(int ballId, QuendraService::GameType gameType);
    static Vector3 GetBallPosition(int ballId, QuendraService::GameType gameType);
    static Vector3 GetSnookerSecondStepPosition(int ballId);
    // The pocket the prepared shot's object ball is played into; none on pocketless tables.
    static std::optional<Vector3> TargetPocket(QuendraService::GameType gameType, bool snookerSecondStep);
    // On carom tables: the cue's yaw (degrees) that makes the prepared point, found on our tables.
    static std::optional<float> PointYaw(QuendraService::GameType gameType);
};

} // namespace Quendra
