#pragma once
#include <string>
#include <string_view>

namespace Quendra::UI {

// A snapshot of an animator's current state: its name, how far it has played (1 = one full play;
// it keeps growing while a looping state repeats) and its length in seconds at the current speed.
struct AnimatorStateInfo {
    std::string name;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    bool IsName(std::string_view n) const { return name == n; }
};

} // namespace Quendra::UI
