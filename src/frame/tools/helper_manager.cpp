#include "frame/tools/helper_manager.h"

namespace Quendra::Tools {

std::string HelperManager::GetItemDetailImageName(const QuendraService::ItemDetailData& line) {
    std::string name;
    if (line.ItemData) name = line.ItemData->ImageName;
    else if (line.TrophyItemData) name = line.TrophyItemData->Name;
    else if (line.GoldAmount >= 1)
        name = line.GoldAmount < 200    ? "Payment_Gold_Market_1"
               : line.GoldAmount < 1000 ? "Payment_Gold_Market_3"
                                        : "Payment_Gold_Market_5";
    else if (line.ChipAmount >= 1)
        name = line.ChipAmount < 5000    ? "Payment_Chip_Market_1"
               : line.ChipAmount < 50000 ? "Payment_Chip_Market_3"
                                         : "Payment_Chip_Market_4";
    else if (line.StarAmount >= 1) name = "Star";
    else if (line.XPAmount >= 1) name = std::to_string(line.XPAmount) + "exp";
    return name.empty() ? "Error" : name;
}

} // namespace Quendra::Tools
