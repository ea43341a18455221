/*
 * Builds clips through chained calls that keep keys and events in time order and stretch the
 * length to cover them, and evaluates a track by interpolation that relies on that order.
 */
#include "platform/ui/animation_clip.h"
#include <algorithm>

namespace Quendra::UI {

float AnimationTrack::Evaluate(float time) const {
    if (keys.empty()) return 0.0f;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than the time, so a time exactly on a key starts from that key.
    // With keys (0, 10) and (2, 20), time 0.5 gives 10 + 10 * 0.25 = 12.5.
    const auto it =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const AnimationKey& k) { return t < k.time; });
    const AnimationKey& b = *it;
    const AnimationKey& a = *(it - 1);
    if (property == AnimatedProperty::Active) return a.value;
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    return a.value + (b.value - a.value) * ((time - a.time) / span);
}

AnimationClip& AnimationClip::Track(std::string path, AnimatedProperty property, std::vector<AnimationKey> keys) {
    std::sort(keys.begin(), keys.end(), [](const AnimationKey& a, const AnimationKey& b) { return a.time < b.time; });
    if (!keys.empty()) length = std::max(length, keys.back().time);
    tracks.push_back({std::move(path), property, std::move(keys)});
    return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string functionName) {
    AnimationEvent e;
    e.time = time;
    e.functionName = std::move(functionName);
    // Inserting after equal times keeps simultaneous events in the order they were added.
    events.insert(std::upper_bound(events.begin(), events.end(), time,
                                   [](float t, const AnimationEvent& x) { return t < x.time; }),
                  std::move(e));
    length = std::max(length, time);
    return *this;
}

} // namespace Quendra::UI
