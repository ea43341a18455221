#pragma once
#include <string>
#include <string_view>

namespace Quendra::NamedCode {

// The simulated sign-ins hand the local service a one-time code that carries the account's player name,
// as a real service's code exchange gives it: "<prefix>-", 32 random hex digits, "-" and the name's bytes
// in hex.

// The longest player name a sign-in hands out, in code points.
inline constexpr std::size_t MaxNameLength = 24;

// A name fit to show: well-formed, no control characters, not blank, not too long.
bool UsableName(std::string_view name);
// `chosen` cut to the longest name when it is usable, else `fallback` cut so.
std::string PlayerName(std::string_view chosen, std::string_view fallback);
// A fresh code carrying `name`; empty when no random bytes could be had.
std::string Make(std::string_view prefix, std::string_view name);
// The name a code of `prefix` carries; empty when it carries none or an unusable one.
std::string NameOf(std::string_view prefix, std::string_view code);

} // namespace Quendra::NamedCode
