#pragma once
#include <array>
#include <cctype>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/wait.h"
#include "platform/json/json_enum_entry.h"
#include "records/web/item_class_type.h"
#include "records/web/item_data.h"
#include "records/web/item_detail_data.h"
#include "records/web/language_setting.h"
#include "records/web/offer_data.h"
#include "records/web/platform.h"
#include "records/web/price_type.h"
#include "records/web/publisher.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/user_item_data.h"

namespace Quendra::Tools {

// Static helpers shared by the screens and the match: picture names and content-host addresses of
// rewards and items, their texts, locales, and what the platform and build are.
class HelperManager {
public:
    // The currency picture sizes, by amount.
    enum class VirtualCurrencySizeType { Small = 0, Medium = 1, Large = 2 };
    // Per PriceType (Chip, Gold, Star): the amounts from which the medium and the large picture show,
    // and the three pictures.
    static constexpr std::array<std::array<int, 2>, 3> CURRENCY_SIZE_TYPE_LIMITS{{{5000, 50000}, {200, 1000}, {0, 0}}};
    static constexpr std::array<std::array<const char*, 3>, 3> CURRENCY_IMAGE_NAMES{
        {{"Payment_Chip_Market_1", "Payment_Chip_Market_3", "Payment_Chip_Market_4"},
         {"Payment_Gold_Market_1", "Payment_Gold_Market_3", "Payment_Gold_Market_5"},
         {"Star", "Star", "Star"}}};
    static constexpr const char* TROPHY_CDN_PATH = "images/trophies/";

    // Waits `frameCount` physics steps: `co_await HelperManager::FixedFrames(3000);`. A count below 1
    // throws std::out_of_range "Cannot wait for less that 1 frame" on "frameCount", ending the routine.
    static Wait FixedFrames(int frameCount) { return Wait::FixedSteps(frameCount); }

    // contentHost + "images/shop/main/" + imageName + ".png".
    static std::string GetImageUrl(const std::string& contentHost, const std::string& imageName);
    // contentHost + "images/trophies/" + trophyName + ".png".
    static std::string GetTrophyUrl(const std::string& contentHost, const std::string& trophyName);
    // The address with a plain "http://" scheme made "https://"; any other address unchanged.
    static std::string ConvertUrlToHttps(const std::string& url);
    // The currency picture for an amount: small below the type's first limit, medium below the second.
    static std::string GetVirtualCurrencyImageName(int amount, QuendraService::PriceType type);
    // The picture name of a reward line without extension: the item's, a trophy's, or by amount (gold
    // first), "Error" when the line holds nothing.
    static std::string GetItemDetailImageName(const QuendraService::ItemDetailData& line);

    // The localized text naming a reward line; "Error" when it holds nothing.
    static std::string GetItemDescription(const QuendraService::ItemDetailData& line);
    // A periodic item's whole days, a charged item's charges, a numerable item's count with its
    // description, else "permanent"; empty without an item.
    static std::string GetItemDurationText(const QuendraService::ItemDetailData& line);
    // "{0:n0}": thousands separated.
    static std::string GroupThousands(std::int64_t value);
    // An offer as a purchase box names it mid-sentence: a chip offer by its amount ("4,000 chips"), any
    // other by its localized description.
    static std::string GetOfferName(const QuendraService::OfferData& offer);
    // The localized rarity of the line's item ("ID_Common" without one).
    static std::string GetRarityName(const QuendraService::ItemDetailData& line);
    // The localized name of an item class; empty for tickets and anything not sold as a class.
    static std::string GetLocalizedItemType(QuendraService::ItemClassType type);
    // The text without carriage returns and line feeds (chat input).
    static std::string RemoveNewLineCharacters(std::string_view content);

    // Cue sticks, gloves, glasses, chalks and watches: one of each can be equipped.
    static bool IsEquipable(QuendraService::ItemClassType itemClass) {
        return itemClass >= QuendraService::ItemClassType::CueStick &&
               itemClass <= QuendraService::ItemClassType::Watch;
    }
    static bool IsEquipable(const QuendraService::ItemData& itemData) { return IsEquipable(itemData.ItemClass); }
    static bool IsEquipable(const QuendraService::PurchasableItemData& itemData) {
        return itemData.ItemData && IsEquipable(*itemData.ItemData);
    }
    // An owned item of that definition, its amount the definition's value.
    static QuendraService::UserItemData ConvertItemData(const QuendraService::ItemData& itemData);

    // The language of a profile's locale text: an exact match ("en", "de_DE", "pt_BR", "es_419", ...),
    // English for anything else.
    static QuendraService::LanguageSetting GetLanguageSetting(std::string_view locale);
    // The platform's identifier of this device (personal data: shown and copied on the settings page,
    // sent where a record asks for it, never logged).
    static std::string GetDeviceId();
    static QuendraService::Platform GetPlatform() { return QuendraService::Platform::Android; }
    static QuendraService::Publisher GetPublisher() { return QuendraService::Publisher::Tessam; }

    template <class List>
    static bool IsNullOrEmpty(const std::optional<List>& list) {
        return !list || list->empty();
    }
    template <class T>
    static bool IsNullOrEmpty(const std::vector<T>* list) {
        return !list || list->empty();
    }
    // The member named `value`, ignoring case; std::invalid_argument for an unknown name.
    template <JsonEnum E>
    static E ParseEnum(std::string_view value) {
        for (const auto& entry : JsonEnumEntries(E{}))
            if (EqualsIgnoringCase(entry.Name, value)) return entry.Value;
        throw std::invalid_argument("Requested value '" + std::string(value) + "' was not found.");
    }

private:
    static bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
                return false;
        return true;
    }
};

} // namespace Quendra::Tools
