#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace QuendraNetwork {

// Sequential little-endian reader over bytes it does not own; the bytes must outlive it.
// Every read is checked against the bytes left: past the end the reader fails, keeps the first
// reason and returns zeros from then on, so one check after decoding tells whether the record is whole.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : mBytes(bytes) {}

    std::uint8_t ReadByte();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    double ReadDouble();
    // Exactly `count` bytes, or a failure (and an empty span) when fewer are left.
    std::span<const std::uint8_t> ReadBytes(std::size_t count);
    // Up to `count` bytes: a length prefix longer than the data yields what is left.
    std::span<const std::uint8_t> ReadAtMost(std::size_t count);

    std::size_t Remaining() const { return mFailed ? 0 : mBytes.size() - mPosition; }
    std::size_t Position() const { return mPosition; }

    // Marks the reader as failed with the first reason given (the offset is added); always returns false.
    bool Fail(const std::string& reason);
    bool Failed() const { return mFailed; }
    const std::string& Error() const { return mError; }

private:
    template <class T>
    T ReadFixed();

    std::span<const std::uint8_t> mBytes;
    std::size_t mPosition = 0;
    std::string mError;
    bool mFailed = false;
};

} // namespace QuendraNetwork
