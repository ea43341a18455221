/*
 * Forwards the calls of the JSON views to nlohmann::json, whose full definition is needed here
 * because the header sees just its forward declarations. Reading goes through nlohmann::json and
 * writing through ordered_json, which keeps members in the order they were added. The views hold
 * bare pointers into a tree that a document object owns, so they copy cheaply but dangle once that
 * tree goes.
 */
#include "platform/json/json_value.h"

#include <nlohmann/json.hpp>

namespace Quendra {

bool JsonValue::IsNull() const { return mValue->is_null(); }
bool JsonValue::IsBoolean() const { return mValue->is_boolean(); }
bool JsonValue::IsNumber() const { return mValue->is_number(); }
bool JsonValue::IsNumberInteger() const { return mValue->is_number_integer(); }
bool JsonValue::IsNumberUnsigned() const { return mValue->is_number_unsigned(); }
bool JsonValue::IsNumberFloat() const { return mValue->is_number_float(); }
bool JsonValue::IsString() const { return mValue->is_string(); }
bool JsonValue::IsArray() const { return mValue->is_array(); }
bool JsonValue::IsObject() const { return mValue->is_object(); }
const char* JsonValue::TypeName() const { return mValue->type_name(); }
// The replace handler turns invalid UTF-8 into U+FFFD; the library's default handler would throw
// instead.
std::string JsonValue::Dump() const { return mValue->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

bool JsonValue::GetBool() const { return mValue->get<bool>(); }
// The library converts between number kinds without a range check: 2^64 - 1, stored as unsigned,
// comes back as -1. Test IsNumberUnsigned first where large values matter.
std::int64_t JsonValue::GetInt64() const { return mValue->get<std::int64_t>(); }
std::uint64_t JsonValue::GetUInt64() const { return mValue->get<std::uint64_t>(); }
double JsonValue::GetDouble() const { return mValue->get<double>(); }
const std::string& JsonValue::GetString() const { return mValue->get_ref<const std::string&>(); }

std::size_t JsonValue::Size() const { return mValue->size(); }
// Unchecked access: index must be below Size().
JsonValue JsonValue::At(std::size_t index) const { return JsonValue((*mValue)[index]); }

std::optional<JsonValue> JsonValue::Find(std::string_view key) const {
    // On a value that is not an object the library's find gives end(), so the result is empty, not
    // an error.
    const auto found = mValue->find(key);
    if (found == mValue->end()) return std::nullopt;
    return JsonValue(*found);
}

bool JsonValue::VisitMembers(void* context, MemberVisitor visit) const {
    for (auto it = mValue->begin(); it != mValue->end(); ++it) {
        if (!visit(context, it.key(), JsonValue(it.value()))) return false;
    }
    return true;
}

void JsonOut::SetNull() { *mValue = nullptr; }
void JsonOut::SetBool(bool value) { *mValue = value; }
void JsonOut::SetInt(std::int64_t value) { *mValue = value; }
void JsonOut::SetUInt(std::uint64_t value) { *mValue = value; }
void JsonOut::SetDouble(double value) { *mValue = value; }
void JsonOut::SetString(std::string_view value) { *mValue = std::string(value); }
void JsonOut::MakeArray() { *mValue = nlohmann::ordered_json::array(); }
void JsonOut::MakeObject() { *mValue = nlohmann::ordered_json::object(); }

JsonOut JsonOut::Append() {
    // A null value becomes an array on its first push_back. Growth may move the elements, which is
    // why an earlier element's JsonOut must not be kept.
    mValue->push_back(nullptr);
    return JsonOut(mValue->back());
}

// Here too null turns into an object; asking for an existing key returns its present slot, so a
// second write replaces the value and keeps its position.
JsonOut JsonOut::Member(std::string_view key) { return JsonOut((*mValue)[std::string(key)]); }

JsonDocument::JsonDocument() : mRoot(std::make_unique<nlohmann::json>()) {}
// Defaulted here, where the JSON type is complete, since unique_ptr must be able to delete it. A
// moved-from document has no root, so Root() must not be called on it.
JsonDocument::~JsonDocument() = default;
JsonDocument::JsonDocument(JsonDocument&&) noexcept = default;
JsonDocument& JsonDocument::operator=(JsonDocument&&) noexcept = default;

JsonOutDocument::JsonOutDocument() : mRoot(std::make_unique<nlohmann::ordered_json>()) {}
JsonOutDocument::~JsonOutDocument() = default;
JsonOutDocument::JsonOutDocument(JsonOutDocument&&) noexcept = default;
JsonOutDocument& JsonOutDocument::operator=(JsonOutDocument&&) noexcept = default;

} // namespace Quendra
