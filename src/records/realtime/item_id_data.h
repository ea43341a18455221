#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/json/guid.h"
#include "records/realtime/wire_record.h"

namespace QuendraNetwork {

// A list of item ids: the items out of charges (response 34) or the recharged items (operation 27).
struct ItemIdData : WireRecord<ItemIdData> {
    // Unlike the other realtime GUIDs, these travel in their 16-byte binary form.
    std::vector<Quendra::Guid> ItemIds;

    ItemIdData() = default;
    explicit ItemIdData(std::vector<Quendra::Guid> itemIds) : ItemIds(std::move(itemIds)) {}

    static constexpr std::string_view RecordName = "ItemIdData";
    static constexpr auto WireFields() {
        return std::make_tuple(WireForm::Field<WireForm::List<WireForm::GuidBytes>>(&ItemIdData::ItemIds));
    }

    std::string ToString() const;
};

} // namespace QuendraNetwork
