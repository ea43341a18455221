#pragma once
// The mini games' records the panel tests play with.
#include "platform/json/guid.h"
#include "records/web/item_detail_data.h"
#include "records/web/lucky_spin_pack_data.h"

namespace Quendra {

inline QuendraService::ItemDetailData Chips(int amount) {
    QuendraService::ItemDetailData line;
    line.ChipAmount = amount;
    return line;
}

// A NewPack of `cells` cells by SpinIndex, cell i paying 100 * (i + 1) chips.
inline QuendraService::LuckySpinPackData SpinPack(int cells) {
    QuendraService::LuckySpinPackData pack;
    pack.PackType = QuendraService::LuckySpinPackType::NewPack;
    pack.LuckySpinPackId = Guid::NewGuid();
    for (int i = 0; i < cells; ++i) {
        QuendraService::LuckySpinItemData item;
        item.SpinIndex = i;
        item.LuckSpinItemId = Guid::NewGuid();
        item.ItemDetailData = Chips(100 * (i + 1));
        pack.Items.push_back(item);
    }
    return pack;
}

} // namespace Quendra
