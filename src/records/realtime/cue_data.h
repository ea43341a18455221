#pragma once
#include <string_view>
#include <tuple>

#include "platform/json/guid.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// The cue a player brings into the match; nested in the join request.
struct CueData : WireRecord<CueData> {
    // Item id of the equipped cue stick; the empty GUID when none is equipped.
    Quendra::Guid ItemId;

    CueData() = default;
    explicit CueData(Quendra::Guid itemId) : ItemId(itemId) {}

    static constexpr std::string_view RecordName = "CueData";
    static constexpr auto WireFields() { return std::make_tuple(WireForm::Field(&CueData::ItemId)); }
};

} // namespace QuendraNetwork
