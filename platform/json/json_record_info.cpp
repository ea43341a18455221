/*
 * Maps whole records between JSON objects and C++ objects through each field's untyped Read and
 * Write. In the record codecs ResolveType runs first and decides whose info applies; ReadFields of
 * that info then fills the object. A field's position in mFields ties everything together: both
 * name lookups return it, and it numbers the seen flags and the null bits. Failures return false
 * with the message in the context.
 */
#include "platform/json/json_record_info.h"

#include "platform/json/json_read_context.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>

namespace Quendra {

namespace {

std::string Folded(std::string_view text) {
    std::string folded(text);
    // The unsigned char parameter matters: std::tolower is undefined for a negative char, which
    // UTF-8 bytes can be.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folded;
}

constexpr std::string_view kTypeKey = "$type";
// One bit per field in a std::uint64_t. Fields from index 64 on are not tracked, since shifting by
// 64 or more is undefined.
constexpr std::size_t kNullMemberBits = 64;

} // namespace

JsonRecordInfo::JsonRecordInfo(std::string name, std::vector<std::unique_ptr<const JsonFieldInfo>> fields,
                               std::vector<Subtype> subtypes, NullMembers nullMembers)
    : mName(std::move(name)), mFields(std::move(fields)), mSubtypes(std::move(subtypes)), mNullMembers(nullMembers) {
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        const JsonFieldInfo& field = *mFields[i];
        mExact.emplace(field.Name(), i);
        mFolded.emplace(Folded(field.Name()), i);
        mHasRequired = mHasRequired || field.Required();
    }
}

// The exact spelling wins over the case-blind one, and mFields.size() means not found, so check
// the result before indexing.
std::size_t JsonRecordInfo::FindFieldIndex(std::string_view key) const {
    if (const auto exact = mExact.find(key); exact != mExact.end()) return exact->second;
    if (const auto folded = mFolded.find(Folded(key)); folded != mFolded.end()) return folded->second;
    return mFields.size();
}

const JsonFieldInfo* JsonRecordInfo::FindField(std::string_view key) const {
    const std::size_t index = FindFieldIndex(key);
    return index < mFields.size() ? mFields[index].get() : nullptr;
}

// Compares the exact dynamic type. On null the shared_ptr codec writes the object with the base
// record's fields.
const JsonRecordInfo::Subtype* JsonRecordInfo::FindSubtype(std::type_index type) const {
    for (const Subtype& subtype : mSubtypes) {
        if (subtype.Type == type) return &subtype;
    }
    return nullptr;
}

// True with a null subtype means this record itself, because "$type" is absent or names it.
bool JsonRecordInfo::ResolveType(JsonValue view, const Subtype** subtype, JsonReadContext& context) const {
    const nlohmann::json& object = view.Raw();
    *subtype = nullptr;
    const auto found = object.find(kTypeKey);
    if (found == object.end()) return true;
    if (!found->is_string()) return context.Fail("\"$type\" must be a string");
    // "Namespace.Type, Module": only the part before the comma names the record.
    std::string_view name = found->get_ref<const std::string&>();
    // Without a comma find gives npos and the whole text stays; "A.B , M" becomes "A.B" once the
    // trailing space goes.
    name = name.substr(0, name.find(','));
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name == mName) return true;
    for (const Subtype& candidate : mSubtypes) {
        if (candidate.Info().Name() == name) {
            *subtype = &candidate;
            return true;
        }
    }
    return context.Fail("unknown \"$type\" \"" + std::string(name) + "\" where " + mName + " is expected");
}

bool JsonRecordInfo::ReadFields(void* record, JsonValue view, JsonReadContext& context) const {
    const nlohmann::json& object = view.Raw();
    if (!object.is_object()) return context.Fail(std::string("expected an object, got ") + object.type_name());
    // Stays empty when nothing is required, so the final check then loops zero times.
    std::vector<bool> seen(mHasRequired ? mFields.size() : 0, false);
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() == kTypeKey) continue;
        // "Name" and "name" can both reach one field; the one iterated later overwrites the
        // earlier.
        const std::size_t index = FindFieldIndex(it.key());
        if (index == mFields.size() || !mFields[index]->Readable()) continue;
        const JsonFieldInfo* field = mFields[index].get();
        if (!field->Read(record, JsonValue(it.value()), context)) {
            context.PrependKey(field->Name());
            return false;
        }
        // A null that the field accepts still counts as present.
        if (mHasRequired) seen[index] = true;
        if (mNullMembers.Of && index < kNullMemberBits && field->NullReadsEmpty()) {
            // A null for field 3 sets bit 8; a later non-null read clears it.
            const std::uint64_t bit = std::uint64_t{1} << index;
            std::uint64_t& nulls = mNullMembers.Of(record);
            nulls = it.value().is_null() ? nulls | bit : nulls & ~bit;
        }
    }
    // Failing here leaves the members already read in record.
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (mFields[i]->Required() && !seen[i]) return context.Fail("missing required member " + mFields[i]->Name());
    }
    return true;
}

void JsonRecordInfo::WriteFields(const void* record, JsonOut view, const JsonWriteContext& context) const {
    nlohmann::ordered_json& out = view.Raw();
    // Makes a record without fields come out as {} instead of null.
    out = nlohmann::ordered_json::object();
    if (context.Options.TypeNames) out[std::string(kTypeKey)] = mName + ", " + context.Options.TypeNameModule;
    const std::uint64_t nulls = mNullMembers.OfConst ? mNullMembers.OfConst(record) : 0;
    for (std::size_t i = 0; i < mFields.size(); ++i) {
        const JsonFieldInfo& field = *mFields[i];
        // ordered_json stores members in a vector, so this reference is good only until the next
        // key is added.
        nlohmann::ordered_json& value = out[field.Name()];
        // A member that arrived as null and was not filled since goes back as null.
        if (i < kNullMemberBits && ((nulls >> i) & 1u) != 0 && field.IsEmpty(record)) value = nullptr;
        else field.Write(record, JsonOut(value), context);
    }
}

} // namespace Quendra
