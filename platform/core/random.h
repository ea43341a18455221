#pragma once
#include <cstdint>

namespace Quendra {

// A small seedable generator (xoshiro128**). Not for secrets: use platform/crypto for those.
// An instance is not thread-safe; the shared instance belongs to the main thread.
class Random {
public:
    explicit Random(uint64_t seed = 0x5eed);

    // The generator the game uses by default: the one provided to the ServiceLocator (the application's
    // is seeded from the clock), else the null generator, which repeats the default seed's sequence.
    static Random& Shared();
    // A generator of its own, seeded from the clock, for code that must not disturb the shared sequence.
    static Random FromClock();

    // Restarts the sequence from a seed.
    void InitState(uint64_t seed);
    uint32_t NextUInt();
    // A float in [0, 1], both ends included.
    float Value() { return ToUnitInterval(NextUInt()); }
    // Maps raw bits onto [0, 1] in 2^24 even steps: 0 gives 0.0 and all ones give 1.0.
    static float ToUnitInterval(uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }
    // A float in [min, max], both ends included (the arguments may come in either order).
    float Range(float min, float max);
    // An int in [min, max): the top is excluded; min when max <= min.
    int Range(int min, int max);

private:
    uint32_t mState[4];
};

} // namespace Quendra
