#pragma once
#include "platform/json/json_value.h"

#include <string>
#include <utility>

namespace Quendra {

class JsonReadContext;
struct JsonWriteContext;

// One JSON member of a record: its key and how to read and write it on a record object given untyped.
// Made by JsonField, JsonRequiredField and JsonComputed (json.h); owned by the record's JsonRecordInfo.
class JsonFieldInfo {
public:
    JsonFieldInfo(std::string name, bool required, bool readable, bool nullReadsEmpty = false)
        : mName(std::move(name)), mRequired(required), mReadable(readable), mNullReadsEmpty(nullReadsEmpty) {}
    virtual ~JsonFieldInfo() = default;

    const std::string& Name() const { return mName; }
    // A required member missing from the JSON object fails the read.
    bool Required() const { return mRequired; }
    // False for computed members, which are written but skipped when read.
    bool Readable() const { return mReadable; }
    // True for texts, lists and maps, whose type has no null of its own: a JSON null reads as empty.
    bool NullReadsEmpty() const { return mNullReadsEmpty; }
    // Whether the member of record is an empty text, list or map now.
    virtual bool IsEmpty(const void* record) const = 0;

    virtual bool Read(void* record, JsonValue value, JsonReadContext& context) const = 0;
    virtual void Write(const void* record, JsonOut out, const JsonWriteContext& context) const = 0;

private:
    std::string mName;
    bool mRequired;
    bool mReadable;
    bool mNullReadsEmpty;
};

} // namespace Quendra
