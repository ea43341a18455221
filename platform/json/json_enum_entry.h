#pragma once
// How an enumeration declares its members to the JSON layer: beside the enum, in its own namespace, a
//     constexpr auto JsonEnumEntries(GameType) { return std::to_array<Quendra::JsonEnumEntry<GameType>>({...}); }
// listing every member with its name, and for bit-flag enums also
//     constexpr bool JsonEnumIsFlags(TutorialState) { return true; }
// Both are found by argument-dependent lookup. The members are written once, as a list macro that both the
// enum and its entries expand:
//     #define QUENDRA_GAME_TYPE_MEMBERS(X) X(EightBall, 0) X(Snooker, 1)
//     enum class GameType : std::int32_t { QUENDRA_GAME_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };
//     QUENDRA_ENUM_ENTRIES(GameType, QUENDRA_GAME_TYPE_MEMBERS)
//     #undef QUENDRA_GAME_TYPE_MEMBERS Values read from outside must be members (or, for flags,
// combinations of members); map keys of an enum type travel as member names.
#include <array>
#include <optional>
#include <string_view>
#include <type_traits>

// One enumerator of a member list: X(Name, value).
#define QUENDRA_ENUM_MEMBER(name, value) name = value,
#define QUENDRA_ENUM_ENTRY_OF(name, value) {QuendraEnumListed::name, #name},
// JsonEnumEntries(E) from the same member list the enum was declared with.
#define QUENDRA_ENUM_ENTRIES(E, LIST)                                                     \
    constexpr auto JsonEnumEntries(E) {                                                   \
        using QuendraEnumListed = E;                                                      \
        return std::to_array<::Quendra::JsonEnumEntry<E>>({LIST(QUENDRA_ENUM_ENTRY_OF)}); \
    }

namespace Quendra {

// One member of an enumeration: its value and its name as written in name-keyed JSON maps.
template <class E>
struct JsonEnumEntry {
    E Value;
    std::string_view Name;
};

// True when E declares its members with JsonEnumEntries.
template <class E>
concept JsonEnum = std::is_enum_v<E> && requires {
    JsonEnumEntries(E{});
};

// True when E is a bit-flag enumeration.
template <class E>
concept JsonFlagsEnum = JsonEnum<E> && requires {
    JsonEnumIsFlags(E{});
};

// The member name of value, or empty when value is no single member.
template <JsonEnum E>
constexpr std::string_view EnumName(E value) {
    for (const auto& entry : JsonEnumEntries(E{})) {
        if (entry.Value == value) return entry.Name;
    }
    return {};
}

// Whether value is a member (for flag enums: zero or a combination of members).
template <JsonEnum E>
constexpr bool EnumIsDefined(E value) {
    using U = std::underlying_type_t<E>;
    if constexpr (JsonFlagsEnum<E>) {
        U mask = 0;
        for (const auto& entry : JsonEnumEntries(E{})) mask = static_cast<U>(mask | static_cast<U>(entry.Value));
        return (static_cast<U>(value) & static_cast<U>(~mask)) == 0;
    } else {
        return !EnumName(value).empty();
    }
}

// The member of that exact name, or none.
template <JsonEnum E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    for (const auto& entry : JsonEnumEntries(E{})) {
        if (entry.Name == name) return entry.Value;
    }
    return std::nullopt;
}

} // namespace Quendra
