/*
 * Builds the multi-line log text of a player's items and wallet.
 */
#include "records/realtime/session_item_data.h"

namespace QuendraNetwork {

std::string SessionItemData::ToString() const {
    std::string text;
    // Numbering starts at Item0; an empty list leaves just the wallet lines.
    for (std::size_t i = 0; i < PlayerItems.size(); ++i)
        text += "Item" + std::to_string(i) + " Name: " + PlayerItems[i].Name + "\n";
    return text + "Chips: " + std::to_string(Chips) + "\nGold: " + std::to_string(Gold);
}

} // namespace QuendraNetwork
