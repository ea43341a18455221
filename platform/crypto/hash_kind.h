#pragma once
#include <cstdint>

namespace Quendra {

// The digest algorithms the platform offers.
enum class HashKind : std::uint8_t { Md5, Sha1, Sha256, Sha512 };

} // namespace Quendra
