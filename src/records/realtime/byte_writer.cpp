/*
 * Appends fixed-size values and raw bytes to one growing buffer until a failure is recorded. Each
 * write checks the failure flag itself, so a caller can keep writing after Fail and test the
 * outcome once at the end.
 */
#include "records/realtime/byte_writer.h"

#include <bit>
#include <cstring>

namespace QuendraNetwork {
namespace {

template <class T>
void AppendLittleEndian(std::vector<std::uint8_t>& buffer, T value) {
    // The copy below keeps the host's byte order, so a big-endian build has to stop here; the
    // int32 value 1 must come out as 01 00 00 00.
    static_assert(std::endian::native == std::endian::little, "the wire form is little-endian");
    std::uint8_t raw[sizeof(T)];
    std::memcpy(raw, &value, sizeof(T));
    buffer.insert(buffer.end(), raw, raw + sizeof(T));
}

} // namespace

void ByteWriter::WriteByte(std::uint8_t value) {
    if (!mFailed) mBuffer.push_back(value);
}

void ByteWriter::WriteBytes(std::span<const std::uint8_t> bytes) {
    if (!mFailed) mBuffer.insert(mBuffer.end(), bytes.begin(), bytes.end());
}

void ByteWriter::WriteInt32(std::int32_t value) {
    if (!mFailed) AppendLittleEndian(mBuffer, value);
}

void ByteWriter::WriteInt64(std::int64_t value) {
    if (!mFailed) AppendLittleEndian(mBuffer, value);
}

void ByteWriter::WriteFloat(float value) {
    if (!mFailed) AppendLittleEndian(mBuffer, value);
}

void ByteWriter::WriteDouble(double value) {
    if (!mFailed) AppendLittleEndian(mBuffer, value);
}

bool ByteWriter::Fail(std::string reason) {
    if (!mFailed) {
        mFailed = true;
        mError = std::move(reason);
        // Drops what was already written, so Bytes and Release cannot hand out half a record.
        mBuffer.clear();
    }
    return false;
}

} // namespace QuendraNetwork
