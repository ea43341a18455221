#pragma once
#include <cstdint>

namespace Quendra {

// A generation-checked reference to a body of a PhysicsWorld; stale once the body is destroyed.
struct BodyHandle {
    uint32_t Index = 0;
    uint32_t Generation = 0; // 0 never names a body

    bool IsNull() const { return Generation == 0; }
    bool operator==(const BodyHandle&) const = default;
};

} // namespace Quendra
