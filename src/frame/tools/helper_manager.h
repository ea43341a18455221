#pragma once
#include <string>
#include <string_view>

#include "platform/engine/wait.h"
#include "web/records/item_class_type.h"
#include "web/records/item_detail_data.h"
#include "web/records/language_setting.h"

namespace Quendra::Tools {

// Static helpers shared by the screens and the match.
class HelperManager {
public:
    // Waits `frameCount` physics steps: `co_await HelperManager::FixedFrames(3000);`. A count below 1
    // throws std::out_of_range "Cannot wait for less that 1 frame" on "frameCount", ending the routine.
    static Wait FixedFrames(int frameCount) { return Wait::FixedSteps(frameCount); }
    // The picture name of a reward line without extension: the item's, a trophy's, or by amount (gold
    // first), "Error" when the line holds nothing.
    static std::string GetItemDetailImageName(const QuendraService::ItemDetailData& line);
    // The address of an item picture: content host + "images/shop/main/" + name + ".png".
    static std::string GetImageUrl(std::string_view contentHost, std::string_view imageName) {
        return std::string(contentHost) + "images/shop/main/" + std::string(imageName) + ".png";
    }
    // The language of a profile's locale text: an exact match ("en", "de_DE", "pt_BR", "es_419", ...),
    // English for anything else.
    static QuendraService::LanguageSetting GetLanguageSetting(std::string_view locale);
    // Cue sticks, gloves, glasses, chalks and watches: one of each can be equipped.
    static bool IsEquipable(QuendraService::ItemClassType itemClass) {
        return itemClass >= QuendraService::ItemClassType::CueStick &&
               itemClass <= QuendraService::ItemClassType::Watch;
    }
};

} // namespace Quendra::Tools
