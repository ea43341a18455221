#pragma once
#include <memory>
#include <string>
#include <vector>

namespace Quendra::UI {

// A property an animation track drives on the animator's object or one of its children.
enum class AnimatedProperty {
    PositionX,
    PositionY,
    PositionZ, // Transform local position
    AnchoredPositionX,
    AnchoredPositionY, // RectTransform anchored position
    ScaleX,
    ScaleY,
    ScaleZ,    // Transform local scale
    RotationZ, // Transform local rotation about z, degrees
    ColorR,
    ColorG,
    ColorB,
    ColorA, // Graphic colour
    Alpha,  // CanvasGroup alpha
    Active, // GameObject active (value >= 0.5 is active)
};

// One keyframe of a track: value at a time in seconds.
struct AnimationKey {
    float time = 0.0f;
    float value = 0.0f;
};

// Keys for one property of one object; values between keys are linear (Active steps).
struct AnimationTrack {
    std::string path; // child path from the animator's object, "" for the object itself
    AnimatedProperty property = AnimatedProperty::Alpha;
    std::vector<AnimationKey> keys; // sorted by time

    float Evaluate(float time) const;
};

// A clip event: at `time` the animator calls `functionName` on the components of its object.
struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    std::string stringParameter;
    int intParameter = 0;
    float floatParameter = 0.0f;
};

// A named set of tracks and events. Shared by animators through shared_ptr; immutable once built.
struct AnimationClip {
    std::string name;
    float length = 0.0f; // seconds; at least the last key's time
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events; // sorted by time

    // Adds a track and keeps `length` covering its keys.
    AnimationClip& Track(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys);
    AnimationClip& Event(float time, std::string functionName);
};

} // namespace Quendra::UI
