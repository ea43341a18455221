#include "frame/tools/helper_manager.h"

#include <array>
#include <utility>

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

QuendraService::LanguageSetting HelperManager::GetLanguageSetting(std::string_view locale) {
    using QuendraService::LanguageSetting;
    static constexpr std::array<std::pair<std::string_view, LanguageSetting>, 29> kLocales{{
        {"en", LanguageSetting::English},       {"en_US", LanguageSetting::English},
        {"en_GB", LanguageSetting::English},    {"tr", LanguageSetting::Turkish},
        {"tr_TR", LanguageSetting::Turkish},    {"pt_BR", LanguageSetting::Portuguese},
        {"pt_PT", LanguageSetting::Portuguese}, {"es", LanguageSetting::Spanish},
        {"es_ES", LanguageSetting::Spanish},    {"es_LA", LanguageSetting::Spanish},
        {"es_419", LanguageSetting::Spanish},   {"th_TH", LanguageSetting::Thai},
        {"ko", LanguageSetting::Korean},        {"ko_KR", LanguageSetting::Korean},
        {"de", LanguageSetting::German},        {"de_DE", LanguageSetting::German},
        {"fr", LanguageSetting::French},        {"fr_FR", LanguageSetting::French},
        {"fr_CA", LanguageSetting::French},     {"ro", LanguageSetting::Romanian},
        {"ro_RO", LanguageSetting::Romanian},   {"id", LanguageSetting::Indonesian},
        {"id_ID", LanguageSetting::Indonesian}, {"nl", LanguageSetting::Dutch},
        {"nl_NL", LanguageSetting::Dutch},      {"pl", LanguageSetting::Polish},
        {"pl_PL", LanguageSetting::Polish},     {"it", LanguageSetting::Italian},
        {"it_IT", LanguageSetting::Italian},
    }};
    for (const auto& [text, language] : kLocales)
        if (text == locale) return language;
    return LanguageSetting::English;
}

} // namespace Quendra::Tools
