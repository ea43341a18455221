/*
 * Supplies plain data types whose members range over scalars, text, optionals, enums, lists, maps
 * and shared pointers, as material for JSON tests. The enums publish their names through constexpr
 * overloads picked by argument type, while the records expose a static JsonInfo. Plan reaches its
 * steps through base pointers, so the derived kind is known only from the object pointed to.
 */
#pragma once
// Small records that exercise every member kind of the JSON layer.
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "platform/json/json_enum_entry.h"
#include "platform/json/time_span.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Quendra {
// A forward declaration is enough because the records only return references to this class.
class JsonRecordInfo;
}

namespace JsonTest {

// The gap before Blue means a value is not an index into the entry table: Blue is 5 but sits at
// position 2.
enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 5 };
constexpr auto JsonEnumEntries(Colour) {
    return std::to_array<Quendra::JsonEnumEntry<Colour>>(
        {{Colour::Red, "Red"}, {Colour::Green, "Green"}, {Colour::Blue, "Blue"}});
}

// Each name is a separate bit, so A and C together make 9; bit 4 has no name.
enum class Flags : std::uint8_t { A = 1, B = 2, C = 8 };
constexpr auto JsonEnumEntries(Flags) {
    return std::to_array<Quendra::JsonEnumEntry<Flags>>({{Flags::A, "A"}, {Flags::B, "B"}, {Flags::C, "C"}});
}
constexpr bool JsonEnumIsFlags(Flags) { return true; }

struct Inner {
    std::int32_t Value = 0;
    std::string Label;
    static const Quendra::JsonRecordInfo& JsonInfo();
};

struct Everything {
    bool Flag = false;
    std::uint8_t Small = 0;
    std::int16_t Short = 0;
    std::int32_t Int = 0;
    std::int64_t Long = 0;
    std::uint64_t ULong = 0;
    float Single = 0.0f;
    double Double = 0.0;
    std::string Text;
    std::optional<std::string> NullableText;
    std::optional<std::int32_t> NullableInt;
    // The type is qualified because the member of the same name hides the enum inside this struct.
    JsonTest::Colour Colour = JsonTest::Colour::Red;
    // Starts as 0, which matches none of the named bits.
    JsonTest::Flags Flags{};
    Quendra::Guid Id;
    Quendra::DateTime When;
    std::optional<Quendra::DateTime> MaybeWhen;
    Quendra::TimeSpan Span;
    std::vector<std::byte> Bytes;
    std::vector<std::uint8_t> SmallList;
    std::optional<std::vector<std::int32_t>> NullableList;
    std::vector<JsonTest::Inner> Inners;
    std::shared_ptr<JsonTest::Inner> Nested;
    std::map<JsonTest::Colour, bool> ByColour;
    std::map<Quendra::Guid, std::int32_t> ById;
    std::map<std::int32_t, std::string> ByNumber;
    // Unlike the maps above, this keeps insertion order and can hold the same key twice.
    std::vector<std::pair<std::string, std::int32_t>> Pairs;
    std::uint64_t JsonNullMembers = 0;
    static const Quendra::JsonRecordInfo& JsonInfo();
};

// A base whose "$type" may select one of two derived kinds.
struct Step {
    virtual ~Step() = default;
    std::int32_t StepIndex = 0;
    static const Quendra::JsonRecordInfo& JsonInfo();
};

struct ShotStep : Step {
    std::int32_t MaximumAttempts = 0;
    static const Quendra::JsonRecordInfo& JsonInfo();
};

struct ScoreStep : Step {
    std::int32_t TargetScore = 0;
    std::int32_t Doubled() const { return TargetScore * 2; }
    static const Quendra::JsonRecordInfo& JsonInfo();
};

struct Plan {
    // Holding steps by value would slice off the derived members.
    std::vector<std::shared_ptr<JsonTest::Step>> Steps;
    static const Quendra::JsonRecordInfo& JsonInfo();
};

struct Strict {
    std::int32_t Needed = 0;
    std::int32_t Optional = 0;
    static const Quendra::JsonRecordInfo& JsonInfo();
};

} // namespace JsonTest
