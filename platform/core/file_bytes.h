#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>
#include "platform/core/result.h"

namespace Quendra {

// A whole file in one read (fonts, sounds and pictures of the start-up are megabytes together).
struct FileBytes {
    // The file's bytes; an error when it is missing, not a regular file or cannot be read.
    static Result<std::vector<std::uint8_t>> Read(const std::filesystem::path& path);
};

} // namespace Quendra
