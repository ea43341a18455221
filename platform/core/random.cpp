#include "platform/core/random.h"
#include "platform/core/service_locator.h"

#include <atomic>
#include <chrono>

namespace Quendra {
namespace {
uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
} // namespace

Random::Random(uint64_t seed) { InitState(seed); }

Random& Random::Shared() { return ServiceLocator::Get<Random>("Random"); }

Random Random::FromClock() {
    // Two generators made within one clock tick (or with both clocks moving alike, which cancels in the
    // xor) must still differ: each also takes the next value of a process-wide counter.
    static std::atomic<uint64_t> made{0};
    uint64_t count = made.fetch_add(1, std::memory_order_relaxed);
    return Random((static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()) ^
                   static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) +
                  SplitMix64(count));
}

void Random::InitState(uint64_t seed) {
    uint64_t x = seed;
    const uint64_t a = SplitMix64(x), b = SplitMix64(x);
    mState[0] = static_cast<uint32_t>(a);
    mState[1] = static_cast<uint32_t>(a >> 32);
    mState[2] = static_cast<uint32_t>(b);
    mState[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::NextUInt() {
    const uint32_t result = Rotl(mState[1] * 5, 7) * 9;
    const uint32_t t = mState[1] << 9;
    mState[2] ^= mState[0];
    mState[3] ^= mState[1];
    mState[1] ^= mState[2];
    mState[0] ^= mState[3];
    mState[2] ^= t;
    mState[3] = Rotl(mState[3], 11);
    return result;
}

float Random::Range(float min, float max) {
    const float lo = min < max ? min : max, hi = min < max ? max : min;
    const float v = min + (max - min) * Value();
    // Rounding may step just past an end; the ends themselves stay reachable.
    return v < lo ? lo : (v > hi ? hi : v);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    // Lemire's multiply-shift with rejection: unbiased for any span up to 2^32.
    uint64_t m = static_cast<uint64_t>(NextUInt()) * span;
    uint32_t low = static_cast<uint32_t>(m);
    if (low < span) {
        const uint32_t threshold = static_cast<uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            m = static_cast<uint64_t>(NextUInt()) * span;
            low = static_cast<uint32_t>(m);
        }
    }
    return static_cast<int>(min + static_cast<int64_t>(m >> 32));
}

} // namespace Quendra
