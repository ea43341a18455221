/*
 * Drives the camera manager through the states of a match and checks which camera is current,
 * which cameras render and what pitch limits the orbit rig ends up with. Each test builds its own
 * CameraRig, so nothing carries over between tests, while the calls inside one test build on each
 * other and must keep their order. The manager changes cameras inside the call itself: the checks
 * follow directly, with no engine frame in between. Extra side, tournament and replacement cameras
 * are registered by the tests that need them.
 */
#include <gtest/gtest.h>
#include <vector>
#include "camera_rig_fixture.h"

namespace Quendra {
namespace {

using Testing::CameraRig;
using Type = V2CameraType;
using State = V2CamManagerState;

TEST(CameraManagerTest, StartsOnTheCueCameraAndRegistersTheAimCameras) {
    CameraRig s;
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::NoCam);
    EXPECT_EQ(s.cameras->ManagerState(), State::None);
    EXPECT_EQ(s.cameras->GetCurrentCamera(), s.cueCamera);
    EXPECT_TRUE(s.cameras->CursorLock);
    // Registered cameras wait for their turn: only the cue camera renders and listens.
    EXPECT_EQ(s.Enabled(), (std::vector<bool>{true, false, false}));
    // The top camera was made with its listener beside it, so this shows that registering a camera
    // silences it as well as stopping it from rendering.
    EXPECT_FALSE(s.topCamera->GetComponent<AudioListener>()->Enabled());
    EXPECT_EQ(s.cameras->TopCamera(), s.topCamera);
}

TEST(CameraManagerTest, EachStateEnablesItsCameraAndDisablesThePreviousOne) {
    CameraRig s;
    struct Step {
        State state;
        Type aim;
        Type expected;
        std::vector<bool> enabled; // cue, top, focus
        float ymin, ymax;          // the rig's pitch limits afterwards
    };
    // The steps run on one rig, so each starts from the camera and limits the step before it left.
    // Reposition shows the top camera whatever the aim type is and leaves the limits at 10 to 45,
    // while aiming with the top camera opens them to -360 to 360. The last row repeats the first
    // to show that the fixed camera's limits come back after the others.
    const std::vector<Step> steps = {
        {State::Aim, Type::FixedCueCam, Type::FixedCueCam, {true, false, false}, 10, 45},
        {State::Reposition, Type::FixedCueCam, Type::TopCam, {false, true, false}, 10, 45},
        {State::Aim, Type::TargetBallFocusCam, Type::TargetBallFocusCam, {false, false, true}, 19, 22},
        {State::Aim, Type::FreeCueCam, Type::FreeCueCam, {true, false, false}, 5, 90},
        {State::Aim, Type::TopCam, Type::TopCam, {false, true, false}, -360, 360},
        {State::Aim, Type::FixedCueCam, Type::FixedCueCam, {true, false, false}, 10, 45},
    };
    for (const Step& step : steps) {
        // The aim type is set before the state so that a step entering Aim from Reposition, such
        // as the third, already finds its own camera type.
        s.cameras->SetAimCameraType(step.aim);
        s.cameras->SwitchState(step.state);
        EXPECT_EQ(s.cameras->ManagerState(), step.state);
        EXPECT_EQ(s.cameras->CurrentCameraType(), step.expected);
        EXPECT_EQ(s.Enabled(), step.enabled) << "state " << static_cast<int>(step.state);
        EXPECT_EQ(s.cueCamera->GetComponent<AudioListener>()->Enabled(), step.enabled[0]);
        EXPECT_FLOAT_EQ(s.rig->YminLimit, step.ymin);
        EXPECT_FLOAT_EQ(s.rig->YmaxLimit, step.ymax);
    }
}

TEST(CameraManagerTest, AimTypeOutsideAimRaisesTheEventButKeepsTheCamera) {
    CameraRig s;
    std::vector<Type> raised;
    // The handler writes to raised by reference, so raised is declared first: locals are destroyed
    // in reverse order, and the connection goes before the vector does.
    const EventConnection cameraModeChangedListener =
        s.cameras->OnCameraModeChanged.Add([&](Type t) { raised.push_back(t); });
    s.cameras->SwitchState(State::Reposition);
    s.cameras->SetAimCameraType(Type::TargetBallFocusCam);
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
    // An aim type that is no aim camera changes nothing once aiming either.
    s.cameras->SetAimCameraType(Type::SideCam);
    // Entering Aim with SideCam as the aim type finds no aim camera to show, so the top camera
    // from Reposition stays current.
    s.cameras->SwitchState(State::Aim);
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
    // Both requests are reported in call order, although neither changed the camera: the event
    // tells of the requested type, not of a completed switch.
    EXPECT_EQ(raised, (std::vector<Type>{Type::TargetBallFocusCam, Type::SideCam}));
}

TEST(CameraManagerTest, UnknownTypesAndSecondRegistrationsChangeNothing) {
    CameraRig s;
    s.cameras->SwitchState(State::Aim);
    // No camera is registered for WanderCam. It is tried by type and then through the state, and
    // the fixed cue camera must survive both.
    s.cameras->SelectCamera(Type::WanderCam);
    s.cameras->SwitchState(State::Wander);
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::FixedCueCam);
    EXPECT_EQ(s.Enabled(), (std::vector<bool>{true, false, false}));

    Camera* other = CameraRig::MakeCamera("OtherTop");
    // The slot already holds a living camera, so the first registration wins and selecting TopCam
    // still gives the rig's own camera.
    s.cameras->RegisterCamera(Type::TopCam, other);
    s.cameras->SelectCamera(Type::TopCam);
    EXPECT_EQ(s.cameras->GetCurrentCamera(), s.topCamera);

    // A table rebuilt: the destroyed top camera's slot goes to the new table's.
    s.cameras->SelectCamera(Type::FixedCueCam);
    // The cue camera is made current first, so the camera being destroyed is not the one in use.
    // Immediate destruction matters: the slot must already count as empty when the next line
    // registers its successor.
    GameObject::DestroyImmediate(s.topCamera->GetGameObject());
    s.cameras->RegisterCamera(Type::TopCam, other);
    s.cameras->SelectCamera(Type::TopCam);
    EXPECT_EQ(s.cameras->GetCurrentCamera(), other);
    EXPECT_EQ(s.cameras->TopCamera(), other);
}

TEST(CameraManagerTest, SpectatorCycleVisitsTheSideSpotsThenTopAndTournament) {
    CameraRig s;
    Camera* side = CameraRig::MakeCamera("SideCamera");
    Camera* tournament = CameraRig::MakeCamera("TournamentCamera");
    std::vector<Transform*> spots;
    // The spots differ in x, from 1 to 4, so comparing positions is enough to tell which spot the
    // side camera stands on.
    for (int i = 0; i < 4; ++i) {
        spots.push_back(GameObject::Create("Spot")->GetTransform());
        spots.back()->SetPosition({static_cast<float>(i + 1), 1.0f, 0.0f});
    }
    s.cameras->RegisterSideCamera(side, spots);
    s.cameras->RegisterCamera(Type::TournamentCam, tournament);
    s.cameras->SetSideCameraTarget(s.cueBall);
    s.cameras->SwitchState(State::Spectate);
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::SideCam);
    // Entering Spectate places the side camera on the first spot at once; no frame has run since
    // the switch.
    EXPECT_EQ(side->GetGameObject()->GetTransform()->Position(), spots[0]->Position());

    // Starting on spot 1, three steps reach spots 2, 3 and 4, then come top and tournament, and
    // the sixth step wraps round to spot 1. Ten steps therefore end on the top camera for the
    // second time.
    const std::vector<Type> expected = {Type::SideCam, Type::SideCam, Type::SideCam, Type::TopCam,  Type::TournamentCam,
                                        Type::SideCam, Type::SideCam, Type::SideCam, Type::SideCam, Type::TopCam};
    // Spots are numbered from 1 here, and 0 marks a step that shows another camera, where the side
    // camera's position is not checked.
    const std::vector<int> expectedSpot = {2, 3, 4, 0, 0, 1, 2, 3, 4, 0};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        s.cameras->NextSpectateCamera();
        EXPECT_EQ(s.cameras->CurrentCameraType(), expected[i]) << "step " << i;
        if (expectedSpot[i] > 0) {
            EXPECT_EQ(side->GetGameObject()->GetTransform()->Position(), spots[expectedSpot[i] - 1]->Position());
        }
    }
    // The cycle stands at index 4, the top camera, so one step back gives index 3. That index
    // counts from 0 and means the fourth spot.
    s.cameras->PreviousSpectateCamera();
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::SideCam);
    EXPECT_EQ(s.cameras->SideCamIndex(), 3);
}

// The first four places of the cycle belong to side spots however many are registered, so top
// stays at index 4. With two spots, indexes 2 and 3 still count but leave the side camera as it
// was.
TEST(CameraManagerTest, SpectatorIndexBeyondTheSpotsKeepsTheCamera) {
    CameraRig s;
    Camera* side = CameraRig::MakeCamera("SideCamera");
    std::vector<Transform*> spots = {GameObject::Create("A")->GetTransform(), GameObject::Create("B")->GetTransform()};
    s.cameras->RegisterSideCamera(side, spots);
    s.cameras->SwitchState(State::Spectate);
    s.cameras->NextSpectateCamera(); // spot 2
    s.cameras->NextSpectateCamera(); // index 2: no such spot
    EXPECT_EQ(s.cameras->SideCamIndex(), 2);
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::SideCam);
    s.cameras->NextSpectateCamera(); // index 3
    s.cameras->NextSpectateCamera(); // index 4: top
    EXPECT_EQ(s.cameras->CurrentCameraType(), Type::TopCam);
}

TEST(CameraManagerTest, TrackingCamerasAndTheShotFreezeTheFixedCameras) {
    CameraRig s;
    s.cameras->SwitchState(State::Aim);
    EXPECT_FALSE(s.cameras->IsTrackingCam());
    // With the fixed camera the shot stops the rig from following the ball and stores the given
    // position as the last one known.
    s.cameras->InformBallHit({1, 2, 3});
    EXPECT_FALSE(s.rig->DistanceFollow());
    EXPECT_EQ(s.rig->LastCueBallPos(), (Vector3{1, 2, 3}));
    // Aiming again follows the cue ball once more; the free camera keeps following after the shot.
    s.cameras->SetAimCameraType(Type::FreeCueCam);
    EXPECT_TRUE(s.rig->DistanceFollow());
    EXPECT_TRUE(s.cameras->IsTrackingCam());
    // The same call with the free camera leaves following on, so the effect of a shot depends on
    // the current camera type.
    s.cameras->InformBallHit({4, 5, 6});
    EXPECT_TRUE(s.rig->DistanceFollow());
    // The orbit yaw is read and written through the manager.
    s.cameras->SetCueCameraOrbitSyncX(42.0f);
    EXPECT_FLOAT_EQ(s.rig->MX(), 42.0f);
    EXPECT_FLOAT_EQ(s.cameras->GetCueCameraOrbitSyncX(), 42.0f);
}

} // namespace
} // namespace Quendra
