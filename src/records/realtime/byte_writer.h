#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace QuendraNetwork {

// Growable little-endian byte buffer that one Pack call writes into; not shared between calls.
// The first failure is kept and later writes are dropped, so a record either packs whole or not at all.
class ByteWriter {
public:
    // Most records fit the first block, so packing rarely grows the buffer.
    ByteWriter() { mBuffer.reserve(kInitialCapacity); }

    // Appends raw bytes.
    void WriteByte(std::uint8_t value);
    void WriteBytes(std::span<const std::uint8_t> bytes);
    // Fixed-size little-endian forms.
    void WriteInt32(std::int32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);

    // Marks the buffer as failed with the first reason given; always returns false.
    bool Fail(std::string reason);
    bool Failed() const { return mFailed; }
    const std::string& Error() const { return mError; }

    // The bytes written so far.
    const std::vector<std::uint8_t>& Bytes() const { return mBuffer; }
    // Moves the bytes out; the writer is empty afterwards.
    std::vector<std::uint8_t> Release() { return std::move(mBuffer); }

private:
    static constexpr std::size_t kInitialCapacity = 64;

    std::vector<std::uint8_t> mBuffer;
    std::string mError;
    bool mFailed = false;
};

} // namespace QuendraNetwork
