#pragma once

namespace Quendra {

class Behaviour;

// The lobby's main panel as the mission-star animators talk to it (the main panel implements it).
class IStarAnimationHost {
public:
    virtual ~IStarAnimationHost() = default;
    // Plays the star animation of an index (or the blob when no moves are left).
    virtual void PlayStarAnimation(int index) = 0;
    virtual void UpdateStarsImageAndText(int starCount) = 0;
    // Where the hand-over routine runs, so it outlives the star's own object.
    virtual Behaviour* StarRoutineHost() = 0;
};

} // namespace Quendra
