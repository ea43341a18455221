#pragma once
// The value codecs of the JSON layer: how each C++ member type maps to JSON. Included through json.h by the
// .cpp files that declare records or read and write JSON; keep it out of widely included headers. The codecs
// see JSON only through JsonValue and JsonOut, so the JSON library itself stays inside platform/json.
#include "platform/json/base64.h"
#include "platform/json/date_time.h"
#include "platform/json/guid.h"
#include "platform/json/json_enum_entry.h"
#include "platform/json/json_read_context.h"
#include "platform/json/json_record_info.h"
#include "platform/json/json_value.h"
#include "platform/json/time_span.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

namespace Quendra {

// A record: a default-constructible class with a static JsonInfo() built by JsonRecord (json.h).
template <class T>
concept JsonRecordType = requires {
    { T::JsonInfo() } -> std::same_as<const JsonRecordInfo&>;
};

// JsonCodec<T>::Read(JsonValue, T&, context) -> bool and ::Write(const T&, JsonOut, context) for each member type.
template <class T>
struct JsonCodec;

// Map keys: JsonKeyCodec<K>::Read(text) -> optional<K> and ::Write(K) -> text.
template <class K>
struct JsonKeyCodec;

// Member types without a null of their own, which read a JSON null as empty (a record that carries
// JsonNullMembers remembers which of them did, so they are written back as null).
template <class M>
struct JsonNullReadsEmpty : std::false_type {};
template <>
struct JsonNullReadsEmpty<std::string> : std::true_type {};
template <class T, class A>
struct JsonNullReadsEmpty<std::vector<T, A>> : std::true_type {};
template <class K, class V, class C, class A>
struct JsonNullReadsEmpty<std::map<K, V, C, A>> : std::true_type {};

// Shortest decimal text of a float, as a double, so 0.1f is written "0.1" (internal).
double JsonFloatAsDouble(float value);

template <>
struct JsonCodec<bool> {
    static bool Read(JsonValue v, bool& out, JsonReadContext& c) {
        if (!v.IsBoolean()) return c.Fail(std::string("expected a boolean, got ") + v.TypeName());
        out = v.GetBool();
        return true;
    }
    static void Write(bool value, JsonOut out, const JsonWriteContext&) { out.SetBool(value); }
};

// Integers of every width: range-checked, never narrowed; a number with a fraction is refused.
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static bool Read(JsonValue v, T& out, JsonReadContext& c) {
        if (v.IsNumberUnsigned()) {
            const auto value = v.GetUInt64();
            if (value > static_cast<std::uint64_t>(std::numeric_limits<T>::max())) return OutOfRange(v, c);
            out = static_cast<T>(value);
            return true;
        }
        if (v.IsNumberInteger()) {
            const auto value = v.GetInt64();
            if constexpr (std::is_unsigned_v<T>) {
                if (value < 0 || static_cast<std::uint64_t>(value) > std::numeric_limits<T>::max())
                    return OutOfRange(v, c);
            } else {
                if (value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
                    return OutOfRange(v, c);
            }
            out = static_cast<T>(value);
            return true;
        }
        if (v.IsNumberFloat()) {
            const double value = v.GetDouble();
            // max() + 1 is a power of two and exact as a double (max() alone may round up to it).
            const double top = static_cast<double>(std::numeric_limits<T>::max()) + 1.0;
            const double bottom = std::is_signed_v<T> ? -top : 0.0;
            if (!std::isfinite(value) || std::trunc(value) != value) {
                return c.Fail("expected an integer, got " + v.Dump());
            }
            if (value < bottom || value >= top) return OutOfRange(v, c);
            // A whole number past the 64-bit range reaches us only as its rounded double, and
            // -9223372036854775809 rounds to exactly -2^63: the bottom in that form cannot be trusted.
            if constexpr (std::is_signed_v<T> && sizeof(T) == 8) {
                if (value == bottom) return OutOfRange(v, c);
            }
            out = static_cast<T>(value);
            return true;
        }
        return c.Fail(std::string("expected an integer, got ") + v.TypeName());
    }
    static void Write(T value, JsonOut out, const JsonWriteContext&) {
        if constexpr (std::is_signed_v<T>) out.SetInt(static_cast<std::int64_t>(value));
        else out.SetUInt(static_cast<std::uint64_t>(value));
    }

private:
    static bool OutOfRange(JsonValue v, JsonReadContext& c) {
        return c.Fail(v.Dump() + " is out of range for a " + std::to_string(sizeof(T) * 8) +
                      (std::is_signed_v<T> ? "-bit integer" : "-bit unsigned integer"));
    }
};

template <class T>
    requires std::is_floating_point_v<T>
struct JsonCodec<T> {
    static bool Read(JsonValue v, T& out, JsonReadContext& c) {
        if (!v.IsNumber()) return c.Fail(std::string("expected a number, got ") + v.TypeName());
        const double value = v.GetDouble();
        if (!std::isfinite(value)) return c.Fail("number out of range");
        if constexpr (std::is_same_v<T, float>) {
            if (std::fabs(value) > std::numeric_limits<float>::max())
                return c.Fail(v.Dump() + " is out of range for a float");
        }
        out = static_cast<T>(value);
        return true;
    }
    static void Write(T value, JsonOut out, const JsonWriteContext&) {
        if constexpr (std::is_same_v<T, float>) out.SetDouble(JsonFloatAsDouble(value));
        else out.SetDouble(static_cast<double>(value));
    }
};

// Texts. A JSON null reads as empty; use std::optional<std::string> where null must survive.
template <>
struct JsonCodec<std::string> {
    static bool Read(JsonValue v, std::string& out, JsonReadContext& c) {
        if (v.IsNull()) {
            out.clear();
            return true;
        }
        if (!v.IsString()) return c.Fail(std::string("expected a string, got ") + v.TypeName());
        out = v.GetString();
        return true;
    }
    static void Write(const std::string& value, JsonOut out, const JsonWriteContext&) { out.SetString(value); }
};

// Values parsed from a JSON string by a Parse function that returns an optional (Guid, DateTime, TimeSpan).
template <class T, const char* What>
struct JsonTextCodec {
    static bool Read(JsonValue v, T& out, JsonReadContext& c) {
        if (!v.IsString()) return c.Fail(std::string("expected ") + What + ", got " + v.TypeName());
        auto parsed = T::Parse(v.GetString());
        if (!parsed) return c.Fail(std::string("expected ") + What + ", got " + v.Dump());
        out = *parsed;
        return true;
    }
    static void Write(const T& value, JsonOut out, const JsonWriteContext&) { out.SetString(value.ToString()); }
};

inline constexpr char kJsonGuidWhat[] = "a GUID";
inline constexpr char kJsonDateTimeWhat[] = "an ISO 8601 date-time";
inline constexpr char kJsonTimeSpanWhat[] = "a time span";
template <>
struct JsonCodec<Guid> : JsonTextCodec<Guid, kJsonGuidWhat> {};
template <>
struct JsonCodec<DateTime> : JsonTextCodec<DateTime, kJsonDateTimeWhat> {};
template <>
struct JsonCodec<TimeSpan> : JsonTextCodec<TimeSpan, kJsonTimeSpanWhat> {};

// Enumerations travel as their numbers; a number that is no member (other than 0) is refused.
template <class E>
    requires std::is_enum_v<E>
struct JsonCodec<E> {
    static_assert(JsonEnum<E>, "declare JsonEnumEntries for this enum (platform/json/json_enum_entry.h)");
    using U = std::underlying_type_t<E>;
    static bool Read(JsonValue v, E& out, JsonReadContext& c) {
        U number{};
        if (!JsonCodec<U>::Read(v, number, c)) return false;
        // Zero is every record's default for its enum members, so it reads back even where it names no member.
        if (number != 0 && !EnumIsDefined(static_cast<E>(number))) {
            return c.Fail(std::to_string(number) + " is not a member of the enumeration");
        }
        out = static_cast<E>(number);
        return true;
    }
    static void Write(E value, JsonOut out, const JsonWriteContext& c) {
        JsonCodec<U>::Write(static_cast<U>(value), out, c);
    }
};

// Byte arrays travel as Base64 text (a list of small numbers is std::vector<std::uint8_t> instead).
template <>
struct JsonCodec<std::vector<std::byte>> {
    static bool Read(JsonValue v, std::vector<std::byte>& out, JsonReadContext& c) {
        if (v.IsNull()) {
            out.clear();
            return true;
        }
        if (!v.IsString()) return c.Fail(std::string("expected a Base64 string, got ") + v.TypeName());
        auto bytes = Base64::Decode(v.GetString());
        if (!bytes) return c.Fail("expected a Base64 string");
        out = std::move(*bytes);
        return true;
    }
    static void Write(const std::vector<std::byte>& value, JsonOut out, const JsonWriteContext&) {
        out.SetString(Base64::Encode(value));
    }
};

// A nullable value: JSON null is none.
template <class T>
struct JsonCodec<std::optional<T>> {
    static bool Read(JsonValue v, std::optional<T>& out, JsonReadContext& c) {
        if (v.IsNull()) {
            out.reset();
            return true;
        }
        T value{};
        if (!JsonCodec<T>::Read(v, value, c)) return false;
        out = std::move(value);
        return true;
    }
    static void Write(const std::optional<T>& value, JsonOut out, const JsonWriteContext& c) {
        if (value) JsonCodec<T>::Write(*value, out, c);
        else out.SetNull();
    }
};

// A list. JSON null reads as an empty list; use std::optional<std::vector<T>> where null must survive.
template <class T>
    requires(!std::is_same_v<T, std::byte>)
struct JsonCodec<std::vector<T>> {
    static bool Read(JsonValue v, std::vector<T>& out, JsonReadContext& c) {
        out.clear();
        if (v.IsNull()) return true;
        if (!v.IsArray()) return c.Fail(std::string("expected an array, got ") + v.TypeName());
        out.resize(v.Size());
        for (std::size_t i = 0; i < out.size(); ++i) {
            if constexpr (std::is_same_v<T, bool>) {
                bool element = false;
                if (!JsonCodec<bool>::Read(v.At(i), element, c)) return FailAt(i, out, c);
                out[i] = element;
            } else {
                if (!JsonCodec<T>::Read(v.At(i), out[i], c)) return FailAt(i, out, c);
            }
        }
        return true;
    }
    static void Write(const std::vector<T>& value, JsonOut out, const JsonWriteContext& c) {
        out.MakeArray();
        for (const auto& element : value) JsonCodec<T>::Write(element, out.Append(), c);
    }

private:
    static bool FailAt(std::size_t index, std::vector<T>& out, JsonReadContext& c) {
        out.clear();
        c.PrependIndex(index);
        return false;
    }
};

// A key/value pair travels as {"Key": ..., "Value": ...}.
template <class K, class V>
struct JsonCodec<std::pair<K, V>> {
    static bool Read(JsonValue v, std::pair<K, V>& out, JsonReadContext& c) {
        if (!v.IsObject()) return c.Fail(std::string("expected a Key/Value object, got ") + v.TypeName());
        return ReadPart<K>(v, "Key", out.first, c) && ReadPart<V>(v, "Value", out.second, c);
    }
    static void Write(const std::pair<K, V>& value, JsonOut out, const JsonWriteContext& c) {
        out.MakeObject();
        JsonCodec<K>::Write(value.first, out.Member("Key"), c);
        JsonCodec<V>::Write(value.second, out.Member("Value"), c);
    }

private:
    template <class P>
    static bool ReadPart(JsonValue v, const char* key, P& out, JsonReadContext& c) {
        const auto found = v.Find(key);
        if (!found) return true;
        if (JsonCodec<P>::Read(*found, out, c)) return true;
        c.PrependKey(key);
        return false;
    }
};

template <>
struct JsonKeyCodec<std::string> {
    static std::optional<std::string> Read(const std::string& key) { return key; }
    static std::string Write(const std::string& key) { return key; }
};

template <class K>
    requires(std::is_integral_v<K> && !std::is_same_v<K, bool>)
struct JsonKeyCodec<K> {
    static std::optional<K> Read(const std::string& key) {
        K value{};
        const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), value);
        if (error != std::errc{} || end != key.data() + key.size()) return std::nullopt;
        return value;
    }
    static std::string Write(K key) { return std::to_string(key); }
};

template <>
struct JsonKeyCodec<Guid> {
    static std::optional<Guid> Read(const std::string& key) { return Guid::Parse(key); }
    static std::string Write(const Guid& key) { return key.ToString(); }
};

// Enum keys travel as member names; a decimal member number is accepted too.
template <class E>
    requires JsonEnum<E>
struct JsonKeyCodec<E> {
    static std::optional<E> Read(const std::string& key) {
        if (auto byName = EnumFromName<E>(key)) return byName;
        auto number = JsonKeyCodec<std::underlying_type_t<E>>::Read(key);
        if (number && EnumIsDefined(static_cast<E>(*number))) return static_cast<E>(*number);
        return std::nullopt;
    }
    static std::string Write(E key) {
        const std::string_view name = EnumName(key);
        return name.empty() ? std::to_string(static_cast<std::underlying_type_t<E>>(key)) : std::string(name);
    }
};

// A map travels as a JSON object; JSON null reads as an empty map. A "$type" key is a type name, not an entry.
template <class K, class V, class Compare, class Alloc>
struct JsonCodec<std::map<K, V, Compare, Alloc>> {
    using Map = std::map<K, V, Compare, Alloc>;
    static bool Read(JsonValue v, Map& out, JsonReadContext& c) {
        out.clear();
        if (v.IsNull()) return true;
        if (!v.IsObject()) return c.Fail(std::string("expected an object, got ") + v.TypeName());
        return v.ForEachMember([&out, &c](const std::string& name, JsonValue member) {
            if (name == "$type") return true;
            auto key = JsonKeyCodec<K>::Read(name);
            if (!key) {
                out.clear();
                return c.Fail("\"" + name + "\" is not a valid key");
            }
            V value{};
            if (!JsonCodec<V>::Read(member, value, c)) {
                out.clear();
                c.PrependKey(name);
                return false;
            }
            out.insert_or_assign(std::move(*key), std::move(value));
            return true;
        });
    }
    static void Write(const Map& value, JsonOut out, const JsonWriteContext& c) {
        out.MakeObject();
        for (const auto& [key, element] : value)
            JsonCodec<V>::Write(element, out.Member(JsonKeyCodec<K>::Write(key)), c);
    }
};

// A record held by value: a JSON object whose "$type", if any, names this very record.
template <JsonRecordType T>
struct JsonCodec<T> {
    static bool Read(JsonValue v, T& out, JsonReadContext& c) {
        const JsonRecordInfo& info = T::JsonInfo();
        if (!v.IsObject()) return c.Fail(std::string("expected an object, got ") + v.TypeName());
        const JsonRecordInfo::Subtype* subtype = nullptr;
        if (!info.ResolveType(v, &subtype, c)) return false;
        if (subtype != nullptr)
            return c.Fail("a " + subtype->Info().Name() + " cannot be held where " + info.Name() +
                          " is stored by value");
        out = T{};
        return info.ReadFields(&out, v, c);
    }
    static void Write(const T& value, JsonOut out, const JsonWriteContext& c) {
        T::JsonInfo().WriteFields(&value, out, c);
    }
};

// A record by reference: JSON null is none; "$type" may select a derived record registered with the base.
template <JsonRecordType T>
struct JsonCodec<std::shared_ptr<T>> {
    static bool Read(JsonValue v, std::shared_ptr<T>& out, JsonReadContext& c) {
        out.reset();
        if (v.IsNull()) return true;
        if (!v.IsObject()) return c.Fail(std::string("expected an object, got ") + v.TypeName());
        const JsonRecordInfo& info = T::JsonInfo();
        const JsonRecordInfo::Subtype* subtype = nullptr;
        if (!info.ResolveType(v, &subtype, c)) return false;
        if (subtype != nullptr) {
            std::shared_ptr<void> made = subtype->Make();
            if (!subtype->Info().ReadFields(subtype->FromBase(made.get()), v, c)) return false;
            out = std::static_pointer_cast<T>(made);
            return true;
        }
        auto made = std::make_shared<T>();
        if (!info.ReadFields(made.get(), v, c)) return false;
        out = std::move(made);
        return true;
    }
    static void Write(const std::shared_ptr<T>& value, JsonOut out, const JsonWriteContext& c) {
        if (!value) {
            out.SetNull();
            return;
        }
        const JsonRecordInfo& info = T::JsonInfo();
        if constexpr (std::is_polymorphic_v<T>) {
            if (const auto* subtype = info.FindSubtype(std::type_index(typeid(*value)))) {
                subtype->Info().WriteFields(subtype->FromBaseConst(value.get()), out, c);
                return;
            }
        }
        info.WriteFields(value.get(), out, c);
    }
};

} // namespace Quendra
