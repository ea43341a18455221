#pragma once
// How each field of a realtime record travels. A record lists its fields once, in wire order:
//
//   static constexpr auto WireFields() {
//       return std::make_tuple(WireForm::Field(&TurnStartData::TurnNumber),
//                              WireForm::Field<WireForm::Int32>(&V2GameOverData::P1XP));
//   }
//
// The form follows from the member's type unless one is named: int32 and enumerations are compact
// integers, std::string is text, Guid is GUID text, std::vector<T> a counted list of T's form,
// std::optional<R> or R (a record with WireFields) a nested record. Pack, Unpack and the field
// comparison of RecordCodec are generated from that list; no record writes bytes by hand.
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/quaternion.h"
#include "platform/core/vector2.h"
#include "platform/core/vector3.h"
#include "records/realtime/byte_reader.h"
#include "records/realtime/byte_writer.h"
#include "platform/json/guid.h"
#include "records/realtime/qd_serializer_extensions.h"

namespace QuendraNetwork {

// A type that lists its wire fields.
template <class R>
concept HasWireFields = requires {
    R::WireFields();
};

// A record type: it lists its wire fields and names itself for error texts.
template <class R>
concept WireRecordType = HasWireFields<R> && requires {
    { R::RecordName } -> std::convertible_to<std::string_view>;
};

namespace WireForm {

using Ext = QdSerializerExtensions;

// Compact integer, for 32-bit integers and enumerations; values the member cannot hold fail.
struct Compact {
    static constexpr std::size_t MinBytes = 1;
    template <class T>
    static void Write(ByteWriter& writer, const T& value) {
        Ext::WriteInt(writer, static_cast<std::int32_t>(value));
    }
    template <class T>
    static void Read(ByteReader& reader, T& value) {
        const std::int32_t raw = Ext::ReadInt(reader);
        using Underlying =
            typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>, std::type_identity<T>>::type;
        if constexpr (sizeof(Underlying) < sizeof(std::int32_t)) {
            if (raw < std::numeric_limits<Underlying>::min() || raw > std::numeric_limits<Underlying>::max()) {
                reader.Fail("value " + std::to_string(raw) + " out of range");
                return;
            }
        }
        value = static_cast<T>(raw);
    }
};

// Written as a plain 4-byte integer but read back as a compact integer: the peer's join record
// does this for its last field, whose three high bytes are then trailing bytes. Only 0..254 survive
// that trip (a 255 would read as the escape byte), so other values fail both ways.
struct Int32ReadCompact {
    static constexpr std::size_t MinBytes = 1;
    template <class T>
    static void Write(ByteWriter& writer, const T& value) {
        const auto raw = static_cast<std::int32_t>(value);
        if (raw < 0 || raw >= kLimit) {
            writer.Fail("value " + std::to_string(raw) + " has no readable 4-byte form");
            return;
        }
        writer.WriteInt32(raw);
    }
    template <class T>
    static void Read(ByteReader& reader, T& value) {
        T read{};
        Compact::Read(reader, read);
        if (reader.Failed()) return;
        const auto raw = static_cast<std::int32_t>(read);
        if (raw < 0 || raw >= kLimit) {
            reader.Fail("value " + std::to_string(raw) + " out of range");
            return;
        }
        value = read;
    }

private:
    static constexpr std::int32_t kLimit = 255;
};

struct Int32 {
    static constexpr std::size_t MinBytes = 4;
    template <class T>
    static void Write(ByteWriter& writer, const T& value) {
        writer.WriteInt32(static_cast<std::int32_t>(value));
    }
    template <class T>
    static void Read(ByteReader& reader, T& value) {
        value = static_cast<T>(reader.ReadInt32());
    }
};

struct Int64 {
    static constexpr std::size_t MinBytes = 8;
    static void Write(ByteWriter& writer, std::int64_t value) { writer.WriteInt64(value); }
    static void Read(ByteReader& reader, std::int64_t& value) { value = reader.ReadInt64(); }
};

struct Byte {
    static constexpr std::size_t MinBytes = 1;
    static void Write(ByteWriter& writer, std::uint8_t value) { writer.WriteByte(value); }
    static void Read(ByteReader& reader, std::uint8_t& value) { value = reader.ReadByte(); }
};

struct Bool {
    static constexpr std::size_t MinBytes = 1;
    static void Write(ByteWriter& writer, bool value) { Ext::WriteBool(writer, value); }
    static void Read(ByteReader& reader, bool& value) { value = Ext::ReadBool(reader); }
};

struct Float {
    static constexpr std::size_t MinBytes = 4;
    static void Write(ByteWriter& writer, float value) { writer.WriteFloat(value); }
    static void Read(ByteReader& reader, float& value) { value = reader.ReadFloat(); }
};

struct Double {
    static constexpr std::size_t MinBytes = 8;
    static void Write(ByteWriter& writer, double value) { writer.WriteDouble(value); }
    static void Read(ByteReader& reader, double& value) { value = reader.ReadDouble(); }
};

struct Text {
    static constexpr std::size_t MinBytes = 1;
    static void Write(ByteWriter& writer, const std::string& value) { Ext::WriteString(writer, value); }
    static void Read(ByteReader& reader, std::string& value) { value = Ext::ReadString(reader); }
};

struct Vector3 {
    static constexpr std::size_t MinBytes = 12;
    static void Write(ByteWriter& writer, const Quendra::Vector3& value) { Ext::Write(writer, value); }
    static void Read(ByteReader& reader, Quendra::Vector3& value) { value = Ext::ReadVector3(reader); }
};

struct Quaternion {
    static constexpr std::size_t MinBytes = 16;
    static void Write(ByteWriter& writer, const Quendra::Quaternion& value) { Ext::Write(writer, value); }
    static void Read(ByteReader& reader, Quendra::Quaternion& value) { value = Ext::ReadQuaternion(reader); }
};

struct Vector2 {
    static constexpr std::size_t MinBytes = 8;
    static void Write(ByteWriter& writer, const Quendra::Vector2& value) { Ext::Write(writer, value); }
    static void Read(ByteReader& reader, Quendra::Vector2& value) {
        const Quendra::Vector3 read = Ext::ReadVector2(reader);
        value = {read.x, read.y};
    }
};

// GUID as its 36-character lower-case text; text that is not a GUID fails.
struct GuidText {
    static constexpr std::size_t MinBytes = 1;
    static void Write(ByteWriter& writer, const Quendra::Guid& value) { Ext::WriteGuidText(writer, value); }
    static void Read(ByteReader& reader, Quendra::Guid& value) { value = Ext::ReadGuidText(reader, false); }
};

// GUID as text, where text that is not a GUID reads as the empty GUID.
struct GuidTextLenient {
    static constexpr std::size_t MinBytes = 1;
    static void Write(ByteWriter& writer, const Quendra::Guid& value) { Ext::WriteGuidText(writer, value); }
    static void Read(ByteReader& reader, Quendra::Guid& value) { value = Ext::ReadGuidText(reader, true); }
};

// GUID as a byte string of exactly 16 bytes in the mixed-endian binary order.
struct GuidBytes {
    static constexpr std::size_t MinBytes = 17;
    static void Write(ByteWriter& writer, const Quendra::Guid& value) { Ext::WriteGuidBytes(writer, value); }
    static void Read(ByteReader& reader, Quendra::Guid& value) { value = Ext::ReadGuidBytes(reader); }
};

template <WireRecordType R>
struct Nested;
template <class Element>
struct List;
template <class First, class Second>
struct Pair;

template <class T>
struct DefaultFormOf;

template <class T>
using DefaultForm = typename DefaultFormOf<T>::Type;

// clang-format off
template <> struct DefaultFormOf<bool> { using Type = Bool; };
template <> struct DefaultFormOf<std::int32_t> { using Type = Compact; };
template <> struct DefaultFormOf<std::int64_t> { using Type = Int64; };
template <> struct DefaultFormOf<std::uint8_t> { using Type = Byte; };
template <> struct DefaultFormOf<float> { using Type = Float; };
template <> struct DefaultFormOf<double> { using Type = Double; };
template <> struct DefaultFormOf<std::string> { using Type = Text; };
template <> struct DefaultFormOf<Quendra::Guid> { using Type = GuidText; };
template <> struct DefaultFormOf<Quendra::Vector3> { using Type = Vector3; };
template <> struct DefaultFormOf<Quendra::Quaternion> { using Type = Quaternion; };
template <> struct DefaultFormOf<Quendra::Vector2> { using Type = Vector2; };
template <class T> requires std::is_enum_v<T> struct DefaultFormOf<T> { using Type = Compact; };
template <WireRecordType R> struct DefaultFormOf<R> { using Type = Nested<R>; };
template <WireRecordType R> struct DefaultFormOf<std::optional<R>> { using Type = Nested<R>; };
template <class T> struct DefaultFormOf<std::vector<T>> { using Type = List<DefaultForm<T>>; };
template <class A, class B> struct DefaultFormOf<std::pair<A, B>> { using Type = Pair<DefaultForm<A>, DefaultForm<B>>; };
// clang-format on

// One field of a record: the member and the form it travels in.
template <class Form, class Owner, class T>
struct WireField {
    using FormType = Form;
    using ValueType = T;
    T Owner::*Member;
};

template <class Form, class T>
struct ChosenForm {
    using Type = Form;
};
template <class T>
struct ChosenForm<void, T> {
    using Type = DefaultForm<T>;
};

// Declares a field in its default form, or in the form named as the template argument.
template <class Form = void, class Owner, class T>
constexpr auto Field(T Owner::*member) {
    return WireField<typename ChosenForm<Form, T>::Type, Owner, T>{member};
}

// Writes or reads every field of a record in wire order.
template <HasWireFields R>
void WriteFields(ByteWriter& writer, const R& record) {
    std::apply(
        [&](const auto&... field) {
            ((writer.Failed() ? void()
                              : std::decay_t<decltype(field)>::FormType::Write(writer, record.*(field.Member))),
             ...);
        },
        R::WireFields());
}

template <HasWireFields R>
void ReadFields(ByteReader& reader, R& record) {
    std::apply(
        [&](const auto&... field) {
            ((reader.Failed() ? void() : std::decay_t<decltype(field)>::FormType::Read(reader, record.*(field.Member))),
             ...);
        },
        R::WireFields());
}

// The fewest bytes a record's fields can take, from the forms alone.
template <HasWireFields R>
constexpr std::size_t FieldsMinBytes() {
    return []<class... F>(std::type_identity<std::tuple<F...>>) {
        return (std::size_t{0} + ... + F::FormType::MinBytes);
    }(std::type_identity<decltype(R::WireFields())>{});
}

// A record inside a record: its own bytes as a byte string. A missing (none) record cannot be written.
template <WireRecordType R>
struct Nested {
    static constexpr std::size_t MinBytes = 1 + FieldsMinBytes<R>();
    static void Write(ByteWriter& writer, const R& value) {
        ByteWriter inner;
        WriteFields(inner, value);
        if (inner.Failed()) {
            writer.Fail(std::string(R::RecordName) + ": " + inner.Error());
            return;
        }
        Ext::WriteByteString(writer, inner.Bytes());
    }
    static void Write(ByteWriter& writer, const std::optional<R>& value) {
        if (!value) {
            writer.Fail(std::string("missing nested ") + std::string(R::RecordName));
            return;
        }
        Write(writer, *value);
    }
    static void Read(ByteReader& reader, R& value) {
        const auto bytes = Ext::ReadByteString(reader);
        if (reader.Failed()) return;
        ByteReader inner(bytes);
        R decoded{};
        ReadFields(inner, decoded);
        if (inner.Failed()) {
            reader.Fail(std::string(R::RecordName) + ": " + inner.Error());
            return;
        }
        value = std::move(decoded);
    }
    static void Read(ByteReader& reader, std::optional<R>& value) {
        R decoded{};
        Read(reader, decoded);
        if (!reader.Failed()) value = std::move(decoded);
    }
};

// A value whose fields are written in place, without a length prefix of their own.
template <HasWireFields R>
struct Inline {
    static constexpr std::size_t MinBytes = FieldsMinBytes<R>();
    static void Write(ByteWriter& writer, const R& value) { WriteFields(writer, value); }
    static void Read(ByteReader& reader, R& value) { ReadFields(reader, value); }
};

// A compact count, then each element in its form. A count that the bytes left cannot hold, even
// with every element at its smallest, fails before anything is allocated.
template <class Element>
struct List {
    static constexpr std::size_t MinBytes = 1;
    template <class T>
    static void Write(ByteWriter& writer, const std::vector<T>& values) {
        if (values.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
            writer.Fail("list too long");
            return;
        }
        Ext::WriteInt(writer, static_cast<std::int32_t>(values.size()));
        for (const T& value : values) {
            if (writer.Failed()) return;
            Element::Write(writer, value);
        }
    }
    template <class T>
    static void Read(ByteReader& reader, std::vector<T>& values) {
        const std::int32_t count = Ext::ReadCount(reader, reader.Remaining() / Element::MinBytes, "list count");
        values.clear();
        if (reader.Failed()) return;
        values.reserve(static_cast<std::size_t>(count));
        for (std::int32_t i = 0; i < count; ++i) {
            T value{};
            Element::Read(reader, value);
            if (reader.Failed()) return;
            values.push_back(std::move(value));
        }
    }
};

// A pair written as its first, then its second member.
template <class First, class Second>
struct Pair {
    static constexpr std::size_t MinBytes = First::MinBytes + Second::MinBytes;
    template <class A, class B>
    static void Write(ByteWriter& writer, const std::pair<A, B>& value) {
        First::Write(writer, value.first);
        Second::Write(writer, value.second);
    }
    template <class A, class B>
    static void Read(ByteReader& reader, std::pair<A, B>& value) {
        First::Read(reader, value.first);
        Second::Read(reader, value.second);
    }
};

} // namespace WireForm
} // namespace QuendraNetwork
