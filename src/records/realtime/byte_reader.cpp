/*
 * Decodes fixed-size values through one bounds-checked cursor, ReadBytes, whose first failure
 * sticks and stops the position.
 */
#include "records/realtime/byte_reader.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace QuendraNetwork {

template <class T>
T ByteReader::ReadFixed() {
    static_assert(std::endian::native == std::endian::little, "the wire form is little-endian");
    T value{};
    const auto raw = ReadBytes(sizeof(T));
    // Copied because the bytes may be unaligned for T; an empty span leaves the zero.
    if (!raw.empty()) std::memcpy(&value, raw.data(), sizeof(T));
    return value;
}

std::uint8_t ByteReader::ReadByte() { return ReadFixed<std::uint8_t>(); }
std::int32_t ByteReader::ReadInt32() { return ReadFixed<std::int32_t>(); }
std::int64_t ByteReader::ReadInt64() { return ReadFixed<std::int64_t>(); }
float ByteReader::ReadFloat() { return ReadFixed<float>(); }
double ByteReader::ReadDouble() { return ReadFixed<double>(); }

std::span<const std::uint8_t> ByteReader::ReadBytes(std::size_t count) {
    if (mFailed) return {};
    // Comparing with what is left cannot wrap for a huge count. With 3 bytes left, ReadInt32 fails
    // and consumes none.
    if (count > Remaining()) {
        Fail("end of data: " + std::to_string(count) + " bytes needed, " + std::to_string(Remaining()) + " left");
        return {};
    }
    const auto out = mBytes.subspan(mPosition, count);
    mPosition += count;
    return out;
}

std::span<const std::uint8_t> ByteReader::ReadAtMost(std::size_t count) {
    // Asking for 10 with 4 left reads 4 without failing.
    return ReadBytes(std::min(count, Remaining()));
}

bool ByteReader::Fail(const std::string& reason) {
    // Later failures keep the first reason and offset, which is where the failed read began.
    if (!mFailed) {
        mFailed = true;
        mError = reason + " (at byte " + std::to_string(mPosition) + ")";
    }
    return false;
}

} // namespace QuendraNetwork
