#pragma once

namespace Quendra {

// Tags and physics layers of the table objects, shared by the ball components and the table builders.
struct TableTags {
    static constexpr const char* Ball = "Ball";
    static constexpr const char* Border = "Border";
    static constexpr const char* Frame = "Frame";
    static constexpr const char* Base = "Base";
    static constexpr const char* Pocket = "Pocket";
    static constexpr const char* RoomFloor = "RoomFloor";

    static constexpr int BallLayer = 9;
    static constexpr int BorderLayer = 12;
    static constexpr int FrameLayer = 17;
    static constexpr int TargetLayer = 19;
    static constexpr int CueRayLayer = 20;
    // The practice pick-up colliders around the rendered balls.
    static constexpr int PracticeBallLayer = 21;
    // The room's hanging lamp: drawn by every camera but the top view, which looks down through it.
    static constexpr int RoomDecorationLayer = 24;
};

} // namespace Quendra
