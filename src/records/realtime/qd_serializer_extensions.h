#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/json/guid.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"

namespace QuendraNetwork {

class ByteReader;
class ByteWriter;

// The primitive forms every realtime record is built from. Stateless: safe on any thread.
// Readers mark the ByteReader failed (and return zeros) instead of throwing.
class QdSerializerExtensions {
public:
    QdSerializerExtensions() = delete;

    // Compact integer: 0..254 as one byte, anything else as 255 then the 4-byte value.
    static void WriteInt(ByteWriter& writer, std::int32_t value);
    static std::int32_t ReadInt(ByteReader& reader);
    // A compact count: negative, or more than `maxValue` (what the bytes left can hold), fails the reader.
    static std::int32_t ReadCount(ByteReader& reader, std::size_t maxValue, const char* what);

    static void WriteBool(ByteWriter& writer, bool value);
    // Any non-zero byte is true.
    static bool ReadBool(ByteReader& reader);

    // Text: UTF-8 byte count as base-128 groups (lowest first), then the bytes. Text that is not
    // valid UTF-8 fails either way, so a record never carries text the peer cannot decode.
    static void WriteString(ByteWriter& writer, const std::string& text);
    static std::string ReadString(ByteReader& reader);

    // Byte string: compact length, then the bytes.
    static void WriteByteString(ByteWriter& writer, std::span<const std::uint8_t> bytes);
    // A length past the end yields the bytes that are left, as the peer's reader does.
    static std::span<const std::uint8_t> ReadByteString(ByteReader& reader);

    // GUID as its 36-character text; with `lenient`, text that is no GUID reads as the empty GUID.
    static void WriteGuidText(ByteWriter& writer, const Quendra::Guid& value);
    static Quendra::Guid ReadGuidText(ByteReader& reader, bool lenient);
    // GUID as a 16-byte byte string: first group little-endian 4 bytes, next two 2 bytes each, rest as printed.
    static void WriteGuidBytes(ByteWriter& writer, const Quendra::Guid& value);
    static Quendra::Guid ReadGuidBytes(ByteReader& reader);

    // In-record vector and rotation forms: x, y, z (and w last).
    static void Write(ByteWriter& writer, Quendra::Vector3 value);
    static Quendra::Vector3 ReadVector3(ByteReader& reader);
    static void Write(ByteWriter& writer, Quendra::Quaternion value);
    static Quendra::Quaternion ReadQuaternion(ByteReader& reader);
    static void Write(ByteWriter& writer, Quendra::Vector2 value);
    // Reads x, y and returns them with z = 0.
    static Quendra::Vector3 ReadVector2(ByteReader& reader);

    // Stand-alone forms used when a vector or rotation is itself an operation parameter.
    // The rotation is w first here, unlike inside a record. Readers ignore bytes past the value
    // and fail (false) on fewer bytes than the value needs.
    static std::vector<std::uint8_t> SerializeVector3(Quendra::Vector3 value);
    static bool DeserializeVector3(std::span<const std::uint8_t> bytes, Quendra::Vector3& out);
    static std::vector<std::uint8_t> SerializeQuaternion(Quendra::Quaternion value);
    static bool DeserializeQuaternion(std::span<const std::uint8_t> bytes, Quendra::Quaternion& out);
    static std::vector<std::uint8_t> SerializeVector2(Quendra::Vector2 value);
    static bool DeserializeVector2(std::span<const std::uint8_t> bytes, Quendra::Vector2& out);

    // Log forms "x, y, z" and "x, y, z, w" with up to 7 significant digits.
    static std::string ToLongString(Quendra::Vector3 value);
    static std::string ToLongString(Quendra::Quaternion value);
};

} // namespace QuendraNetwork
