#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>
#include "platform/core/vector3.h"

namespace Quendra {

// A registered binary record as it travels: its type code and the bytes of its writer.
struct RealtimeCustom {
    std::uint8_t Code = 0;
    std::vector<std::uint8_t> Bytes;
    bool operator==(const RealtimeCustom&) const = default;
};

// An array of one registered record type.
struct RealtimeCustomArray {
    std::uint8_t Code = 0;
    std::vector<std::vector<std::uint8_t>> Items;
    bool operator==(const RealtimeCustomArray&) const = default;
};

// One parameter value of an operation or a response.
using RealtimeValue =
    std::variant<std::monostate, bool, std::int32_t, std::string, Vector3, RealtimeCustom, RealtimeCustomArray>;

// Parameters by byte key, as operations and responses carry them.
using RealtimeParameters = std::map<std::uint8_t, RealtimeValue>;

} // namespace Quendra
