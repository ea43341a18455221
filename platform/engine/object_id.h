#pragma once
#include <cstdint>

namespace Quendra {

class Object;
class ObjectRegistry;

// A place in an engine's object table. Slot memory is never given back while the run lasts, only reused
// by later objects and later engines, so an id may still look at its slot after the object or the engine
// has gone. A free slot has stamp 0.
struct ObjectSlot {
    Object* object = nullptr;
    std::uint64_t stamp = 0;
    ObjectRegistry* owner = nullptr;
};

// An object's slot and the stamp it took with it. Stamps come from one counter for the whole run, so an
// id never repeats and never names an object of another engine, even once its slot is reused. Stamp 0
// is the null id.
struct ObjectId {
    const ObjectSlot* slot = nullptr;
    std::uint64_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

} // namespace Quendra
