#pragma once
#include <cstdint>

namespace Quendra {

// A slot of the object table and the generation the slot had when the object took it. An id whose
// generation no longer matches names a destroyed object. Generation 0 is the null id.
struct ObjectId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    constexpr bool IsNull() const { return generation == 0; }
    constexpr bool operator==(const ObjectId&) const = default;
};

} // namespace Quendra
