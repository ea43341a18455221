#pragma once
#include "platform/json/json_field_info.h"
#include "platform/json/json_value.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Quendra {

// The JSON shape of one record type: its qualified type name (the "$type" text before the comma), its members
// in declaration order (base members first) and the derived records a "$type" may select. Built once per type
// by JsonRecord (json.h) inside the record's static JsonInfo(), immutable afterwards and safe to share.
class JsonRecordInfo {
public:
    // A derived record that "$type" may name where the base is declared; the functions convert untyped pointers.
    struct Subtype {
        std::type_index Type;
        const JsonRecordInfo& (*Info)();
        std::shared_ptr<void> (*Make)(); // a new derived record, pointed at as its base
        void* (*FromBase)(void*);        // base pointer to derived pointer
        const void* (*FromBaseConst)(const void*);
    };

    // Access to the record's JsonNullMembers (bit i: member i arrived as null), for records that carry one.
    struct NullMembers {
        std::uint64_t& (*Of)(void*) = nullptr;
        std::uint64_t (*OfConst)(const void*) = nullptr;
    };

    JsonRecordInfo(std::string name, std::vector<std::unique_ptr<const JsonFieldInfo>> fields,
                   std::vector<Subtype> subtypes, NullMembers nullMembers);
    JsonRecordInfo(JsonRecordInfo&&) noexcept = default;

    const std::string& Name() const { return mName; }
    const std::vector<std::unique_ptr<const JsonFieldInfo>>& Fields() const { return mFields; }
    const std::vector<Subtype>& Subtypes() const { return mSubtypes; }

    // The member of a JSON key: exact name first, otherwise ignoring letter case; none for unknown keys.
    const JsonFieldInfo* FindField(std::string_view key) const;
    // The index of that member in Fields(), or Fields().size() for unknown keys.
    std::size_t FindFieldIndex(std::string_view key) const;

    // Checks a "$type" member of object, if any: true with *subtype null when it names this record (or is absent),
    // true with *subtype set when it names a registered derived record, false (with the failure) otherwise.
    bool ResolveType(JsonValue object, const Subtype** subtype, JsonReadContext& context) const;
    const Subtype* FindSubtype(std::type_index type) const;

    // Reads the members of a JSON object into record (of this type); unknown keys are ignored, missing ones
    // keep the record's defaults, a missing required member fails.
    bool ReadFields(void* record, JsonValue object, JsonReadContext& context) const;
    // Writes record as a JSON object, members in declaration order.
    void WriteFields(const void* record, JsonOut out, const JsonWriteContext& context) const;

private:
    std::string mName;
    std::vector<std::unique_ptr<const JsonFieldInfo>> mFields;
    std::vector<Subtype> mSubtypes;
    NullMembers mNullMembers;
    std::unordered_map<std::string_view, std::size_t> mExact;
    std::unordered_map<std::string, std::size_t> mFolded;
    bool mHasRequired = false;
};

} // namespace Quendra
