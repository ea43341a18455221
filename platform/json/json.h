#pragma once
// Reading and writing records as JSON with the web interface's conventions.
//
// A record declares its members once, in a static table, and the generic reader and writer serve it:
//
//     // division_data.h (no JSON headers needed)
//     namespace Quendra { class JsonRecordInfo; }
//     namespace QuendraService {
//     struct DivisionData {
//         std::int32_t DivisionId = 0;
//         std::string DivisionName;
//         double MinElo = 0.0;
//         double MaxElo = 0.0;
//         static const Quendra::JsonRecordInfo& JsonInfo();
//     };
//     }
//
//     // division_data.cpp
//     #include "platform/json/json.h"
//     const Quendra::JsonRecordInfo& DivisionData::JsonInfo() {
//         static const auto info = Quendra::JsonRecord<DivisionData>("QuendraService.DivisionData",
//             Quendra::JsonField("DivisionId", &DivisionData::DivisionId),
//             Quendra::JsonField("DivisionName", &DivisionData::DivisionName),
//             Quendra::JsonField("MinElo", &DivisionData::MinElo),
//             Quendra::JsonField("MaxElo", &DivisionData::MaxElo));
//         return info;
//     }
//
//     // anywhere (in a .cpp)
//     std::string text = Quendra::Json::Write(division);                 // {"DivisionId":1,...}
//     auto read = Quendra::Json::Read<QuendraService::DivisionData>(text); // read.Ok(), read.Value(), read.Error()
//
// Member types and their JSON: bool; integers of every width (range-checked on reading); float, double;
// std::string (null reads as ""); std::optional<T> (null); enums with JsonEnumEntries (numbers; see
// json_enum_entry.h); Guid, DateTime, TimeSpan (strings); std::vector<std::byte> (Base64); std::vector<T>
// (array; null reads as empty); std::map<K, V> (object keyed by text, integer, Guid or enum member name);
// std::pair<K, V> ({"Key", "Value"}); records by value or as std::shared_ptr<T> (null). Nullable lists and maps
// are std::optional<std::vector<T>> and std::optional<std::map<K, V>>.
//
// A member named like its type must spell the type qualified (QuendraService::GameType GameType;) or the
// compiler rejects the class. A record that declares `std::uint64_t JsonNullMembers = 0;` keeps a member's
// absence: a text, list or map among its first 64 members that arrived as null and is still empty is written
// back as null rather than as "", [] or {}. Derived records list JsonBase<Base>() first; a base that "$type" may resolve
// to derived records lists JsonSubtypes<Derived...>() — the only way a type name ever selects a type.
// Reading: keys match exactly, else ignoring letter case; unknown keys are ignored; missing keys keep the
// default (JsonRequiredField makes one mandatory). Failures never throw: a wrong type, an out-of-range number,
// an enum number that is no member (0 always reads), an unknown "$type", invalid UTF-8, malformed or oversized text give a JsonResult with the error.
// This header and the codecs see JSON through JsonValue and JsonOut (json_value.h) only; the JSON library itself
// is included by platform/json/*.cpp alone, so a record's .cpp stays light.
#include "platform/json/json_codec.h"
#include "platform/json/json_options.h"
#include "platform/json/json_result.h"

#include <string>
#include <string_view>

namespace Quendra {

// A member read and written through a pointer to member.
template <class R, class M>
class JsonMemberField final : public JsonFieldInfo {
public:
    JsonMemberField(std::string name, M R::*member, bool required)
        : JsonFieldInfo(std::move(name), required, true, JsonNullReadsEmpty<M>::value), mMember(member) {}

    bool IsEmpty(const void* record) const override {
        if constexpr (JsonNullReadsEmpty<M>::value) return (static_cast<const R*>(record)->*mMember).empty();
        else return false;
    }

    bool Read(void* record, JsonValue value, JsonReadContext& context) const override {
        return JsonCodec<M>::Read(value, static_cast<R*>(record)->*mMember, context);
    }
    void Write(const void* record, JsonOut out, const JsonWriteContext& context) const override {
        JsonCodec<M>::Write(static_cast<const R*>(record)->*mMember, out, context);
    }

private:
    M R::*mMember;
};

// A get-only member: written from a const getter, skipped when read.
template <class R, class M>
class JsonComputedField final : public JsonFieldInfo {
public:
    JsonComputedField(std::string name, M (R::*getter)() const)
        : JsonFieldInfo(std::move(name), false, false), mGetter(getter) {}

    bool Read(void*, JsonValue, JsonReadContext&) const override { return true; }
    bool IsEmpty(const void*) const override { return false; }
    void Write(const void* record, JsonOut out, const JsonWriteContext& context) const override {
        JsonCodec<std::remove_cvref_t<M>>::Write((static_cast<const R*>(record)->*mGetter)(), out, context);
    }

private:
    M (R::*mGetter)() const;
};

// A member of base record B seen from derived record R.
template <class R, class B>
class JsonBaseField final : public JsonFieldInfo {
public:
    explicit JsonBaseField(const JsonFieldInfo& inner)
        : JsonFieldInfo(inner.Name(), inner.Required(), inner.Readable(), inner.NullReadsEmpty()), mInner(inner) {}

    bool IsEmpty(const void* record) const override {
        return mInner.IsEmpty(static_cast<const B*>(static_cast<const R*>(record)));
    }

    bool Read(void* record, JsonValue value, JsonReadContext& context) const override {
        return mInner.Read(static_cast<B*>(static_cast<R*>(record)), value, context);
    }
    void Write(const void* record, JsonOut out, const JsonWriteContext& context) const override {
        mInner.Write(static_cast<const B*>(static_cast<const R*>(record)), out, context);
    }

private:
    const JsonFieldInfo& mInner;
};

// The member name of record R at member: JsonField("Name", &R::Name).
template <class R, class M>
JsonMemberField<R, M> JsonField(std::string name, M R::*member) {
    return JsonMemberField<R, M>(std::move(name), member, false);
}

// Like JsonField, but the read fails when the key is missing.
template <class R, class M>
JsonMemberField<R, M> JsonRequiredField(std::string name, M R::*member) {
    return JsonMemberField<R, M>(std::move(name), member, true);
}

// A get-only member written from a getter: JsonComputed("Rank", &R::GetRank).
template <class R, class M>
JsonComputedField<R, M> JsonComputed(std::string name, M (R::*getter)() const) {
    return JsonComputedField<R, M>(std::move(name), getter);
}

// Marker: the record derives from B and carries B's members first.
template <JsonRecordType B>
struct JsonBase {};

// Marker: "$type" may name these records where the record being declared is expected.
template <class... D>
struct JsonSubtypes {};

namespace JsonDetail {

template <class P>
struct BaseMarker : std::false_type {};
template <class B>
struct BaseMarker<JsonBase<B>> : std::true_type {
    using Base = B;
};

template <class P>
struct SubtypesMarker : std::false_type {};
template <class... D>
struct SubtypesMarker<JsonSubtypes<D...>> : std::true_type {};

template <class R, class D>
JsonRecordInfo::Subtype MakeSubtype() {
    static_assert(std::is_base_of_v<R, D>, "JsonSubtypes names a class that does not derive from the record");
    return JsonRecordInfo::Subtype{
        std::type_index(typeid(D)), &D::JsonInfo,
        []() -> std::shared_ptr<void> { return std::static_pointer_cast<R>(std::make_shared<D>()); },
        [](void* base) -> void* { return static_cast<D*>(static_cast<R*>(base)); },
        [](const void* base) -> const void* { return static_cast<const D*>(static_cast<const R*>(base)); }};
}

template <class R, class... D>
void AddSubtypes(std::vector<JsonRecordInfo::Subtype>& subtypes, JsonSubtypes<D...>) {
    (subtypes.push_back(MakeSubtype<R, D>()), ...);
}

template <class R, class Part>
void AddPart(std::vector<std::unique_ptr<const JsonFieldInfo>>& fields, std::vector<JsonRecordInfo::Subtype>& subtypes,
             Part&& part) {
    using P = std::remove_cvref_t<Part>;
    if constexpr (BaseMarker<P>::value) {
        using B = typename BaseMarker<P>::Base;
        static_assert(std::is_base_of_v<B, R>, "JsonBase names a class the record does not derive from");
        for (const auto& inner : B::JsonInfo().Fields())
            fields.push_back(std::make_unique<JsonBaseField<R, B>>(*inner));
    } else if constexpr (SubtypesMarker<P>::value) {
        AddSubtypes<R>(subtypes, part);
    } else {
        static_assert(std::is_base_of_v<JsonFieldInfo, P>, "JsonRecord takes fields, JsonBase and JsonSubtypes");
        fields.push_back(std::make_unique<P>(std::forward<Part>(part)));
    }
}

} // namespace JsonDetail

// Builds the JSON shape of record R: its qualified name ("QuendraService.UserData") and its parts in
// declaration order. Call once, in R::JsonInfo(), into a function-local static.
template <class R, class... Parts>
JsonRecordInfo JsonRecord(std::string name, Parts&&... parts) {
    std::vector<std::unique_ptr<const JsonFieldInfo>> fields;
    std::vector<JsonRecordInfo::Subtype> subtypes;
    (JsonDetail::AddPart<R>(fields, subtypes, std::forward<Parts>(parts)), ...);
    JsonRecordInfo::NullMembers nulls{};
    if constexpr (requires { requires std::is_same_v<decltype(R::JsonNullMembers), std::uint64_t>; }) {
        nulls.Of = [](void* record) -> std::uint64_t& { return static_cast<R*>(record)->JsonNullMembers; };
        nulls.OfConst = [](const void* record) { return static_cast<const R*>(record)->JsonNullMembers; };
    }
    return JsonRecordInfo(std::move(name), std::move(fields), std::move(subtypes), nulls);
}

// Entry points of the JSON layer. Stateless and safe from any thread.
class Json {
public:
    // Parses text and reads it as a T: a record, a list, a bare text, number, bool, Guid, enum, ...
    template <class T>
    static JsonResult<T> Read(std::string_view text, const JsonOptions& options = {}) {
        JsonDocument document;
        std::string error;
        if (!Parse(text, options, document, error)) return JsonResult<T>::Failure(std::move(error));
        return FromDocument<T>(document.Root(), options);
    }

    // Reads an already parsed document as a T.
    template <class T>
    static JsonResult<T> FromDocument(JsonValue document, const JsonOptions& options = {}) {
        JsonReadContext context(options);
        try {
            T value{};
            if (!JsonCodec<T>::Read(document, value, context)) return JsonResult<T>::Failure(context.Error());
            return JsonResult<T>::Success(std::move(value));
        } catch (const std::exception& exception) {
            return JsonResult<T>::Failure(std::string("JSON read failed: ") + exception.what());
        }
    }

    // Writes value as compact JSON. Texts that are not valid UTF-8 are written with U+FFFD in place of the
    // bad bytes rather than failing.
    template <class T>
    static std::string Write(const T& value, const JsonOptions& options = {}) {
        return Dump(ToDocument(value, options));
    }

    template <class T>
    static JsonOutDocument ToDocument(const T& value, const JsonOptions& options = {}) {
        JsonOutDocument document;
        JsonWriteContext context{options};
        JsonCodec<T>::Write(value, document.Root(), context);
        return document;
    }

    // Parses text after the size and depth checks; false with the error text when it is not valid JSON.
    static bool Parse(std::string_view text, const JsonOptions& options, JsonDocument& document, std::string& error);
    static std::string Dump(const JsonOutDocument& document);
};

} // namespace Quendra
