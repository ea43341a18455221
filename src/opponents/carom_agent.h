#pragma once
#include "opponents/pocketless_agent.h"
#include "records/realtime/carom_ball_type.h"

namespace Quendra {

// The carom opponent: classifies the triangle of the three balls, then searches by rays cast from the
// contact position at the first ball for a path to the second, straight on or off one cushion; without
// one it plays a thin hit with spin or its best near miss with side spin.
class CaromAgent : public PocketlessAgent {
public:
    void AssignBalls();
    void AssignTriangleAngles();
    // Follows one path of the cue ball for rayCount + 1 casts; true when it meets the ball of that type.
    bool CheckBorderReflectionsForBall(int rayCount, QuendraNetwork::CaromBallType ballType, Vector3 initialRayOrigin,
                                       Vector3 initialRayDirection, float& angleDifferenceOnTargetBall);
    bool SpinOverSnake();
    void SetPowerForSimpleTriangle();
    void SetPowerForRailReflectShot();
    void SetSpinAndPowerForSpinShot();
    void SetSpinAndPowerForSnakeShot();

protected:
    Routine ProcessTable() override;
    Routine Action() override;

private:
    Routine CategorizePosition();
    Routine TutorialBreakShotSetPosition();
    Routine SimpleTriangleScan();
    Routine ReflectionShotScan();
    // One direction of a search: the contact position at the first ball and the cue ball's departure.
    void ContactAndDeparture(float angle, float theta, float thetaPrime, Vector3& contact, Vector3& departure) const;
    float StartAngle() const;
};

} // namespace Quendra
