#pragma once
#include <cstdint>
#include <string>

#include "platform/json/json_enum_entry.h"

#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace QuendraNetwork {

// Pieces of the records' log texts, so every record prints numbers, flags and vectors alike.
class RecordText {
public:
    RecordText() = delete;

    // "(x, y, z)" with one decimal per component.
    static std::string Vector(Quendra::Vector3 value);
    // "(x, y, z, w)" with one decimal per component.
    static std::string Rotation(Quendra::Quaternion value);
    // Shortest text that reads back to the same number ("2", "0.25", "1500.5").
    static std::string Number(double value);
    static std::string Number(float value);
    // "True" or "False", as the peer's logs print flags.
    static std::string Flag(bool value);
    // The member's name, or its number when the value is no member.
    template <Quendra::JsonEnum E>
    static std::string Enum(E value) {
        const auto name = Quendra::EnumName(value);
        return name.empty() ? std::to_string(static_cast<std::int64_t>(value)) : std::string(name);
    }
    // `label` padded with blanks to `width`, then ": " and the value, then a line break.
    static std::string Line(const std::string& label, const std::string& value, std::size_t width);
};

} // namespace QuendraNetwork
