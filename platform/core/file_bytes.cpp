/*
 * Loads a regular file into memory with one read sized beforehand, returning failures as errors
 * that name the path.
 */
#include "platform/core/file_bytes.h"

#include <fstream>
#include <system_error>

namespace Quendra {

Result<std::vector<std::uint8_t>> FileBytes::Read(const std::filesystem::path& path) {
    using R = Result<std::vector<std::uint8_t>>;
    std::error_code error;
    // A folder opens as a stream on this system and reports a nonsense size.
    if (!std::filesystem::is_regular_file(path, error)) return R::Fail("cannot open " + path.string());
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // Must come before the allocation: a failed file_size returns the largest uintmax_t as the
    // size.
    if (error || !in) return R::Fail("cannot open " + path.string());
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    // A file that shrank since it was measured fails here; an empty one succeeds.
    if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size())))
        return R::Fail("cannot read " + path.string());
    return R::Ok(std::move(bytes));
}

} // namespace Quendra
