/*
 * Turns basic values into the realtime byte format and back: compact integers, booleans, texts,
 * byte strings, GUIDs and float vectors. Each reader takes its bytes in the order the matching
 * writer appended them. Bad data is recorded through Fail on the reader or writer instead of being
 * thrown, so callers check Failed() before they trust a returned zero or empty value. Texts and
 * byte strings use different length prefixes and cannot stand in for each other. The Serialize and
 * Deserialize pairs work on a buffer of their own rather than on a running stream.
 */
#include "records/realtime/qd_serializer_extensions.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <limits>

#include "records/realtime/byte_reader.h"
#include "records/realtime/byte_writer.h"
#include "platform/core/utf8.h"

namespace QuendraNetwork {
namespace {

// Announces a full 4-byte integer, so the value 255 itself can no longer travel as a single byte.
constexpr std::uint8_t kCompactEscape = 255;
// Five groups of 7 bits cover 35 bits, enough for a 31-bit length; four would cover only 28.
constexpr int kMaxTextLengthGroups = 5;
constexpr std::size_t kGuidByteCount = 16;

template <std::size_t N>
void WriteFloats(ByteWriter& writer, const std::array<float, N>& values) {
    for (float value : values) writer.WriteFloat(value);
}

template <std::size_t N>
std::array<float, N> ReadFloats(ByteReader& reader) {
    std::array<float, N> values{};
    for (float& value : values) value = reader.ReadFloat();
    return values;
}

template <std::size_t N>
std::vector<std::uint8_t> StandaloneBytes(const std::array<float, N>& values) {
    ByteWriter writer;
    WriteFloats(writer, values);
    return writer.Release();
}

// The floats at the start of a stand-alone value; false when the bytes are too few.
template <std::size_t N>
bool ReadStandalone(std::span<const std::uint8_t> bytes, std::array<float, N>& values) {
    ByteReader reader(bytes);
    values = ReadFloats<N>(reader);
    return !reader.Failed();
}

// Between the printed order and the binary form: the first three groups are little-endian numbers.
void SwapGuidGroups(std::array<std::uint8_t, 16>& bytes) {
    // Swapping twice restores the input, so the same function serves writing and reading. Printed
    // 00112233-4455-6677 becomes 33 22 11 00, 55 44, 77 66; bytes 8 to 15 stay as they are.
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
    std::swap(bytes[4], bytes[5]);
    std::swap(bytes[6], bytes[7]);
}

std::string FormatGeneral(float value) {
    char text[32];
    // Seven significant digits, so 0.1f prints as "0.1" although its exact value differs slightly.
    // The longest output fits well inside 32 characters.
    std::snprintf(text, sizeof(text), "%.7g", static_cast<double>(value));
    return text;
}

} // namespace

// Values 0 to 254 take one byte. All others, negative ones included, take five: 254 is the byte
// FE, while 255 and -1 are FF followed by the full integer.
void QdSerializerExtensions::WriteInt(ByteWriter& writer, std::int32_t value) {
    if (value >= 0 && value < kCompactEscape) {
        writer.WriteByte(static_cast<std::uint8_t>(value));
        return;
    }
    writer.WriteByte(kCompactEscape);
    writer.WriteInt32(value);
}

std::int32_t QdSerializerExtensions::ReadInt(ByteReader& reader) {
    const std::uint8_t first = reader.ReadByte();
    // A small value sent in the long form is accepted too.
    return first == kCompactEscape ? reader.ReadInt32() : first;
}

// Checks a count against the caller's limit before it is used. A result of 0 can mean an empty
// list or a failure; only Failed() tells them apart.
std::int32_t QdSerializerExtensions::ReadCount(ByteReader& reader, std::size_t maxValue, const char* what) {
    const std::int32_t count = ReadInt(reader);
    if (reader.Failed()) return 0;
    // Has to come before the cast below, which would turn -1 into a huge unsigned number.
    if (count < 0) {
        reader.Fail(std::string("negative ") + what + " " + std::to_string(count));
        return 0;
    }
    if (static_cast<std::size_t>(count) > maxValue) {
        reader.Fail(std::string(what) + " " + std::to_string(count) + " exceeds the " + std::to_string(maxValue) +
                    " that the bytes left can hold");
        return 0;
    }
    return count;
}

void QdSerializerExtensions::WriteBool(ByteWriter& writer, bool value) { writer.WriteByte(value ? 1 : 0); }

// Any byte other than 0 reads as true, although the writer produces only 0 and 1.
bool QdSerializerExtensions::ReadBool(ByteReader& reader) { return reader.ReadByte() != 0; }

void QdSerializerExtensions::WriteString(ByteWriter& writer, const std::string& text) {
    // Broken text is refused on writing, whereas ReadString repairs what a peer sent.
    if (!Quendra::Utf8::IsValid(text)) {
        writer.Fail("text is not valid UTF-8");
        return;
    }
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        writer.Fail("text too long");
        return;
    }
    auto length = static_cast<std::uint32_t>(text.size());
    // Writes the length in groups of 7 bits, lowest first, with 0x80 set while more follow: 300
    // becomes AC 02. The loop body runs at least once, so an empty text still gets its length byte
    // 00.
    do {
        const auto group = static_cast<std::uint8_t>(length & 0x7F);
        length >>= 7;
        writer.WriteByte(length != 0 ? static_cast<std::uint8_t>(group | 0x80) : group);
    } while (length != 0);
    writer.WriteBytes({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

std::string QdSerializerExtensions::ReadString(ByteReader& reader) {
    // Wider than 32 bits because the fifth group is shifted by 28 and can reach bit 34; the range
    // check after the loop then sees the whole number.
    std::uint64_t length = 0;
    for (int group = 0;; ++group) {
        if (group == kMaxTextLengthGroups) {
            reader.Fail("text length prefix longer than 5 bytes");
            return {};
        }
        const std::uint8_t next = reader.ReadByte();
        if (reader.Failed()) return {};
        length |= static_cast<std::uint64_t>(next & 0x7F) << (7 * group);
        if ((next & 0x80) == 0) break;
    }
    // Such a length would be negative as a signed 32-bit integer, hence the message.
    if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        reader.Fail("negative text length");
        return {};
    }
    const auto bytes = reader.ReadBytes(static_cast<std::size_t>(length));
    if (reader.Failed()) return {};
    std::string text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    // A peer's broken text costs only its bad bytes, not the whole record.
    if (!Quendra::Utf8::IsValid(text)) return Quendra::Utf8::Sanitize(text);
    return text;
}

void QdSerializerExtensions::WriteByteString(ByteWriter& writer, std::span<const std::uint8_t> bytes) {
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        writer.Fail("byte string too long");
        return;
    }
    // The prefix is a compact integer, not the 7-bit groups of WriteString: 200 bytes get the
    // prefix C8 here, but C8 01 as a text.
    WriteInt(writer, static_cast<std::int32_t>(bytes.size()));
    writer.WriteBytes(bytes);
}

std::span<const std::uint8_t> QdSerializerExtensions::ReadByteString(ByteReader& reader) {
    const std::int32_t length = ReadInt(reader);
    if (reader.Failed()) return {};
    if (length < 0) {
        reader.Fail("negative byte string length " + std::to_string(length));
        return {};
    }
    return reader.ReadAtMost(static_cast<std::size_t>(length));
}

void QdSerializerExtensions::WriteGuidText(ByteWriter& writer, const Quendra::Guid& value) {
    WriteString(writer, value.ToString());
}

// With lenient set, text that is not a GUID gives a default Guid without failing the reader. A
// text that could not be read at all still leaves it failed.
Quendra::Guid QdSerializerExtensions::ReadGuidText(ByteReader& reader, bool lenient) {
    const std::string text = ReadString(reader);
    if (reader.Failed()) return {};
    if (const auto parsed = Quendra::Guid::Parse(text)) return *parsed;
    // Quotes at most 40 bytes of the peer's text, which keeps the message short.
    if (!lenient) reader.Fail("not a GUID: \"" + text.substr(0, 40) + "\"");
    return {};
}

void QdSerializerExtensions::WriteGuidBytes(ByteWriter& writer, const Quendra::Guid& value) {
    // A copy, so the swap leaves the caller's GUID in its printed order.
    auto bytes = value.Bytes();
    SwapGuidGroups(bytes);
    WriteByteString(writer, bytes);
}

Quendra::Guid QdSerializerExtensions::ReadGuidBytes(ByteReader& reader) {
    const auto raw = ReadByteString(reader);
    if (reader.Failed()) return {};
    // Must precede the copy, which would run past the 16-byte array on a longer string.
    if (raw.size() != kGuidByteCount) {
        reader.Fail("GUID byte string of " + std::to_string(raw.size()) + " bytes");
        return {};
    }
    std::array<std::uint8_t, kGuidByteCount> bytes;
    std::copy(raw.begin(), raw.end(), bytes.begin());
    SwapGuidGroups(bytes);
    return Quendra::Guid(bytes);
}

void QdSerializerExtensions::Write(ByteWriter& writer, Quendra::Vector3 value) {
    WriteFloats<3>(writer, {value.x, value.y, value.z});
}

Quendra::Vector3 QdSerializerExtensions::ReadVector3(ByteReader& reader) {
    const auto v = ReadFloats<3>(reader);
    return {v[0], v[1], v[2]};
}

void QdSerializerExtensions::Write(ByteWriter& writer, Quendra::Quaternion value) {
    // In a stream w comes last; SerializeQuaternion puts it first, so the two layouts must not be
    // mixed.
    WriteFloats<4>(writer, {value.x, value.y, value.z, value.w});
}

Quendra::Quaternion QdSerializerExtensions::ReadQuaternion(ByteReader& reader) {
    const auto v = ReadFloats<4>(reader);
    return {v[0], v[1], v[2], v[3]};
}

void QdSerializerExtensions::Write(ByteWriter& writer, Quendra::Vector2 value) {
    WriteFloats<2>(writer, {value.x, value.y});
}

// Takes only two floats from the stream and returns them as a Vector3 with z set to 0.
Quendra::Vector3 QdSerializerExtensions::ReadVector2(ByteReader& reader) {
    const auto v = ReadFloats<2>(reader);
    return {v[0], v[1], 0.0f};
}

std::vector<std::uint8_t> QdSerializerExtensions::SerializeVector3(Quendra::Vector3 value) {
    return StandaloneBytes<3>({value.x, value.y, value.z});
}

bool QdSerializerExtensions::DeserializeVector3(std::span<const std::uint8_t> bytes, Quendra::Vector3& out) {
    std::array<float, 3> v;
    // On too few bytes `out` keeps its old value.
    if (!ReadStandalone(bytes, v)) return false;
    out = {v[0], v[1], v[2]};
    return true;
}

std::vector<std::uint8_t> QdSerializerExtensions::SerializeQuaternion(Quendra::Quaternion value) {
    return StandaloneBytes<4>({value.w, value.x, value.y, value.z});
}

bool QdSerializerExtensions::DeserializeQuaternion(std::span<const std::uint8_t> bytes, Quendra::Quaternion& out) {
    std::array<float, 4> v;
    if (!ReadStandalone(bytes, v)) return false;
    // The buffer holds w, x, y, z, so index 0 goes to the last place.
    out = {v[1], v[2], v[3], v[0]};
    return true;
}

std::vector<std::uint8_t> QdSerializerExtensions::SerializeVector2(Quendra::Vector2 value) {
    return StandaloneBytes<2>({value.x, value.y});
}

bool QdSerializerExtensions::DeserializeVector2(std::span<const std::uint8_t> bytes, Quendra::Vector2& out) {
    std::array<float, 2> v;
    if (!ReadStandalone(bytes, v)) return false;
    out = {v[0], v[1]};
    return true;
}

std::string QdSerializerExtensions::ToLongString(Quendra::Vector3 value) {
    return FormatGeneral(value.x) + ", " + FormatGeneral(value.y) + ", " + FormatGeneral(value.z);
}

std::string QdSerializerExtensions::ToLongString(Quendra::Quaternion value) {
    return FormatGeneral(value.x) + ", " + FormatGeneral(value.y) + ", " + FormatGeneral(value.z) + ", " +
           FormatGeneral(value.w);
}

} // namespace QuendraNetwork
