#pragma once

namespace Quendra {

// The match cameras, as registered with the camera manager.
enum class V2CameraType {
    NoCam = 0,
    FixedCueCam = 1,
    FreeCueCam = 2,
    TopCam = 3,
    TargetBallFocusCam = 4,
    SideCam = 5,
    TournamentCam = 6,
    WanderCam = 7,
};

} // namespace Quendra
