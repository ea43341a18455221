/*
 * Lists item ids as text, numbered from 0; an empty list gives just the header line with length 0.
 */
#include "records/realtime/item_id_data.h"

namespace QuendraNetwork {

std::string ItemIdData::ToString() const {
    std::string text = "ItemIdData: ItemIds.Length = " + std::to_string(ItemIds.size()) + "\n";
    for (std::size_t i = 0; i < ItemIds.size(); ++i)
        text += "Item #" + std::to_string(i) + " = " + ItemIds[i].ToString() + "\n";
    return text;
}

} // namespace QuendraNetwork
