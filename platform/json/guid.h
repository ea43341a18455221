#pragma once
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quendra {

// A 128-bit identifier. Its text form is 32 lower-case hex digits in the 8-4-4-4-12 hyphenated layout;
// the bytes are kept in the order they are printed.
class Guid {
public:
    constexpr Guid() = default;
    constexpr explicit Guid(const std::array<std::uint8_t, 16>& bytes) : mBytes(bytes) {}

    // The all-zero identifier (what an unset id reads as).
    static constexpr Guid Empty() { return Guid{}; }
    // A fresh random (version 4) identifier from the system's random source.
    static Guid NewGuid();
    // Reads the hyphenated form, the bare 32-digit form or either one in braces; letter case is free.
    static std::optional<Guid> Parse(std::string_view text);

    constexpr bool IsEmpty() const { return *this == Guid{}; }
    constexpr const std::array<std::uint8_t, 16>& Bytes() const { return mBytes; }
    // The hyphenated lower-case text, e.g. "0f8fad5b-d9cb-469f-a165-70867728950e".
    std::string ToString() const;

    constexpr auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> mBytes{};
};

} // namespace Quendra

template <>
struct std::hash<Quendra::Guid> {
    std::size_t operator()(const Quendra::Guid& guid) const noexcept;
};
