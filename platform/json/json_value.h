#pragma once
// Views of a JSON document for the value codecs: JsonValue reads a parsed value, JsonOut builds one being
// written, JsonDocument and JsonOutDocument own the two. Only platform/json/*.cpp see the JSON library's
// definitions, so the records and everything that declares them compile against this header alone.
#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace Quendra {

// A read-only view of one parsed JSON value; valid while its document lives.
class JsonValue {
public:
    explicit JsonValue(const nlohmann::json& value) : mValue(&value) {}

    bool IsNull() const;
    bool IsBoolean() const;
    bool IsNumber() const;
    bool IsNumberInteger() const; // signed or unsigned integer
    bool IsNumberUnsigned() const;
    bool IsNumberFloat() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    // "null", "boolean", "number", "string", "array", "object".
    const char* TypeName() const;
    // The value as compact JSON text.
    std::string Dump() const;

    // Only valid for the matching kind.
    bool GetBool() const;
    std::int64_t GetInt64() const;
    std::uint64_t GetUInt64() const;
    double GetDouble() const;
    const std::string& GetString() const;

    // Elements of an array.
    std::size_t Size() const;
    JsonValue At(std::size_t index) const;
    // The member of an object with exactly this key, if any.
    std::optional<JsonValue> Find(std::string_view key) const;
    // Calls visit(key, value) for each member of an object in document order until it returns false;
    // false when a visit stopped it.
    template <class F>
    bool ForEachMember(F&& visit) const {
        return VisitMembers(&visit, [](void* context, const std::string& key, JsonValue value) {
            return (*static_cast<std::remove_reference_t<F>*>(context))(key, value);
        });
    }

    const nlohmann::json& Raw() const { return *mValue; }

private:
    using MemberVisitor = bool (*)(void* context, const std::string& key, JsonValue value);
    bool VisitMembers(void* context, MemberVisitor visit) const;

    const nlohmann::json* mValue;
};

// A value being written. Each setter replaces what was there; Append and Member hand out the new place,
// valid until the next Append or Member on the same array or object.
class JsonOut {
public:
    explicit JsonOut(nlohmann::ordered_json& value) : mValue(&value) {}

    void SetNull();
    void SetBool(bool value);
    void SetInt(std::int64_t value);
    void SetUInt(std::uint64_t value);
    void SetDouble(double value);
    void SetString(std::string_view value);
    // Makes this an empty array or object.
    void MakeArray();
    void MakeObject();
    // A new null element at the end of this array.
    JsonOut Append();
    // The member of this object with this key, added as null when missing.
    JsonOut Member(std::string_view key);

    nlohmann::ordered_json& Raw() const { return *mValue; }

private:
    nlohmann::ordered_json* mValue;
};

// A parsed document.
class JsonDocument {
public:
    JsonDocument();
    ~JsonDocument();
    JsonDocument(JsonDocument&&) noexcept;
    JsonDocument& operator=(JsonDocument&&) noexcept;

    JsonValue Root() const { return JsonValue(*mRoot); }
    nlohmann::json& Raw() { return *mRoot; }

private:
    std::unique_ptr<nlohmann::json> mRoot;
};

// A document being written, null until written to.
class JsonOutDocument {
public:
    JsonOutDocument();
    ~JsonOutDocument();
    JsonOutDocument(JsonOutDocument&&) noexcept;
    JsonOutDocument& operator=(JsonOutDocument&&) noexcept;

    JsonOut Root() { return JsonOut(*mRoot); }
    const nlohmann::ordered_json& Raw() const { return *mRoot; }

private:
    std::unique_ptr<nlohmann::ordered_json> mRoot;
};

} // namespace Quendra
