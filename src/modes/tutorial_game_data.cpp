#include "modes/tutorial_game_data.h"

namespace Quendra {

using QuendraService::GameType;

// Our tables' units (ten per metre, the centre spot at the origin); the heights are the balls' radii.
// Pool: the cue ball near the centre and the 8 short of a corner pocket.
const TutorialGameData::Layout TutorialGameData::BallPositions{{0, {0.59f, 0.2858f, 1.3f}},
                                                               {8, {11.86f, 0.2858f, 5.74f}}};
// Snooker: a red near the corner, then the black cut into the opposite corner from the far cushion.
const TutorialGameData::Layout TutorialGameData::SnookerBallPositionsFirstStep{{0, {11.14f, 0.2625f, 4.68f}},
                                                                               {1, {16.71f, 0.2625f, 7.8f}}};
const TutorialGameData::Layout TutorialGameData::SnookerBallPositionsSecondStep{{0, {15.5f, 0.2625f, 6.0f}},
                                                                                {16, {16.6f, 0.2625f, -7.0f}}};
// Carom: white, yellow and red for a plain two-ball contact; three-cushion for a round-the-table point.
const TutorialGameData::Layout TutorialGameData::CaromBallPositions{
    {0, {0.0f, 0.3075f, 0.42f}}, {1, {11.14f, 0.3075f, 2.51f}}, {2, {7.52f, 0.3075f, 0.0f}}};
const TutorialGameData::Layout TutorialGameData::CushionBallPositions{
    {0, {-0.04f, 0.3075f, -3.74f}}, {1, {1.57f, 0.3075f, 5.52f}}, {2, {7.13f, 0.3075f, 0.0f}}};

const TutorialGameData::Layout& TutorialGameData::LayoutOf(GameType gameType) {
    switch (gameType) {
    case GameType::ThreeCushion: return CushionBallPositions;
    case GameType::Carom: return CaromBallPositions;
    case GameType::Snooker: return SnookerBallPositionsFirstStep;
    default: return BallPositions;
    }
}

bool TutorialGameData::IsInLayout(int ballId, GameType gameType) {
    const Layout& layout = gameType == GameType::ThreeCushion ? CaromBallPositions : LayoutOf(gameType);
    return layout.count(ballId) > 0;
}

Vector3 TutorialGameData::GetBallPosition(int ballId, GameType gameType) {
    return LayoutOf(gameType).at(ballId).ToVector3();
}

std::optional<Vector3> TutorialGameData::TargetPocket(GameType gameType, bool snookerSecondStep) {
    // The corner pockets' centres stand a quarter ball radius behind the corner of the cloth.
    switch (gameType) {
    case GameType::Carom:
    case GameType::ThreeCushion: return std::nullopt;
    case GameType::Snooker:
    case GameType::PowerSnooker: return Vector3{17.91f, 0, snookerSecondStep ? -8.96f : 8.96f};
    default: return Vector3{12.77f, 0, 6.42f};
    }
}

std::optional<float> TutorialGameData::PointYaw(GameType gameType) {
    // Carom: a thin cut off the red that runs on to the yellow; three-cushion: round the table, at a
    // firm pace.
    if (gameType == GameType::Carom) return 89.0f;
    if (gameType == GameType::ThreeCushion) return 75.0f;
    return std::nullopt;
}

Vector3 TutorialGameData::GetSnookerSecondStepPosition(int ballId) {
    return SnookerBallPositionsSecondStep.at(ballId).ToVector3();
}

} // namespace Quendra
