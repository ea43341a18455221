/*
 * Turns reward lines, offers, items and locale texts into the picture names, addresses and
 * localized texts that screens show. GetItemDetailImageName and GetItemDescription test a reward
 * line in the same order, so picture and text describe the same part of it; a change to one order
 * belongs in both. The functions keep no state between calls, and input they cannot name gives a
 * fallback such as "Error", an empty text or English.
 */
#include "frame/tools/helper_manager.h"

#include <utility>

#include "frame/localization/localization.h"
#include "platform/services/device_identity.h"

namespace Quendra::Tools {

using QuendraService::ItemClassType;
using QuendraService::PriceType;
using QuendraService::ShopItemType;

// No separator is put between the host and the path, so contentHost has to end with a slash.
// GetTrophyUrl relies on the same.
std::string HelperManager::GetImageUrl(const std::string& contentHost, const std::string& imageName) {
    return Localization::Format("{0}{1}.png", {contentHost + "images/shop/main/", imageName});
}

std::string HelperManager::GetTrophyUrl(const std::string& contentHost, const std::string& trophyName) {
    return contentHost + TROPHY_CDN_PATH + trophyName + ".png";
}

std::string HelperManager::ConvertUrlToHttps(const std::string& url) {
    constexpr std::string_view kPlain = "http://";
    if (url.find(kPlain) == std::string::npos) return url;
    return "https://" + url.substr(kPlain.size());
}

std::string HelperManager::GetVirtualCurrencyImageName(int amount, PriceType type) {
    const auto index = static_cast<std::size_t>(type);
    // The enum value indexes both tables, so a type beyond them, or a negative one that the cast
    // makes huge, must stop here.
    if (index >= CURRENCY_IMAGE_NAMES.size()) return "Error";
    const auto& limits = CURRENCY_SIZE_TYPE_LIMITS[index];
    // Limits are exclusive below: 4999 chips are Small, 5000 are Medium and 50000 are Large.
    // Star's limits are both 0, so amounts from 0 up come out Large, and its three pictures share
    // one name.
    const auto size = amount < limits[0]   ? VirtualCurrencySizeType::Small
                      : amount < limits[1] ? VirtualCurrencySizeType::Medium
                                           : VirtualCurrencySizeType::Large;
    return CURRENCY_IMAGE_NAMES[index][static_cast<std::size_t>(size)];
}

// The first part present decides, and later ones are not looked at: a line with an item and gold
// shows the item. With 200 gold and no item or trophy, the result is "Payment_Gold_Market_3"; with
// only 50 XP it is "50exp".
std::string HelperManager::GetItemDetailImageName(const QuendraService::ItemDetailData& line) {
    std::string name;
    if (line.ItemData) name = line.ItemData->ImageName;
    else if (line.TrophyItemData) name = line.TrophyItemData->Name;
    else if (line.GoldAmount >= 1) name = GetVirtualCurrencyImageName(line.GoldAmount, PriceType::Gold);
    else if (line.ChipAmount >= 1) name = GetVirtualCurrencyImageName(line.ChipAmount, PriceType::Chip);
    else if (line.StarAmount >= 1) name = GetVirtualCurrencyImageName(line.StarAmount, PriceType::Star);
    else if (line.XPAmount >= 1) name = std::to_string(line.XPAmount) + "exp";
    // An item or trophy with an empty name also ends here, since the amounts are not tried after
    // it.
    return name.empty() ? "Error" : name;
}

std::string HelperManager::GetItemDescription(const QuendraService::ItemDetailData& line) {
    std::string text;
    const auto amount = [](const char* key, int value) {
        return Localization::Format(Localization::Localize(key), {std::to_string(value)});
    };
    if (line.ItemData) {
        const std::string description = Localization::Localize(line.ItemData->Description);
        // Only a ticket that has an ItemType gets its value in front of the description; other
        // items show the description alone.
        text = line.ItemData->ItemClass == ItemClassType::Ticket && line.ItemData->ItemType
                   ? Localization::Format("{0} {1}", {std::to_string(line.ItemData->ItemType->ItemValue), description})
                   : description;
    } else if (line.TrophyItemData) text = Localization::Localize("ID_" + line.TrophyItemData->Name);
    else if (line.GoldAmount >= 1) text = amount("ID_AmountGold", line.GoldAmount);
    else if (line.ChipAmount >= 1) text = amount("ID_AmountChips", line.ChipAmount);
    else if (line.StarAmount >= 1) text = amount("ID_AmountStar", line.StarAmount);
    else if (line.XPAmount >= 1)
        text = Localization::Format("{0} {1}", {std::to_string(line.XPAmount), Localization::Localize("ID_XP_Caps")});
    return text.empty() ? "Error" : text;
}

std::string HelperManager::GroupThousands(std::int64_t value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Commas go in from the right, so an insertion does not move the positions still to come:
    // 1234567 becomes "1234,567", then "1,234,567". Stopping above 0 keeps a three-digit number
    // from getting a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

// Only the first reward is read for the amount. A chip offer with no rewards, or whose first
// reward has no chips, falls back to the description.
std::string HelperManager::GetOfferName(const QuendraService::OfferData& offer) {
    // A chip offer's description is a card heading ("A stack of chips"): it has no amount and does not
    // read inside a sentence.
    if (offer.OfferType == QuendraService::ItemOfferType::ChipOffer && offer.OfferRewards &&
        !offer.OfferRewards->empty() && offer.OfferRewards->front().ChipAmount > 0)
        return Localization::Format(Localization::Localize("ID_AmountChips"),
                                    {GroupThousands(offer.OfferRewards->front().ChipAmount)});
    return Localization::Localize(offer.Description);
}

std::string HelperManager::GetItemDurationText(const QuendraService::ItemDetailData& line) {
    if (!line.ItemData) return "";
    const auto& type = line.ItemData->ItemType;
    // A kind counts only with a positive duration or value. A periodic item with duration 0, or an
    // item without an ItemType, therefore reaches "ID_Permanent".
    if (type && type->ShopItemType == ShopItemType::Periodic && type->ItemDuration > 0) {
        // The duration is in seconds, 86400 to a day, and the division drops a started day: 172800
        // gives 2 days, and 100000 gives 1 with the singular word.
        const int days = type->ItemDuration / 86400;
        return Localization::Format("{0} {1}",
                                    {std::to_string(days), Localization::Localize(days == 1 ? "ID_Day" : "ID_Days")});
    }
    if (type && type->ShopItemType == ShopItemType::Charged && type->ItemValue > 0)
        return std::to_string(type->ItemValue);
    if (type && type->ShopItemType == ShopItemType::Numerable && type->ItemValue > 0)
        return Localization::Format(
            "{0} {1}", {std::to_string(type->ItemValue), Localization::Localize(line.ItemData->Description)});
    return Localization::Localize("ID_Permanent");
}

std::string HelperManager::GetRarityName(const QuendraService::ItemDetailData& line) {
    if (!line.ItemData) return Localization::Localize("ID_Common");
    // The localization key is built from the enum's name, so renaming a rarity also changes the
    // key that is looked up.
    return Localization::Localize(Localization::Format("ID_{0}", {EnumName(line.ItemData->ItemRarity)}));
}

std::string HelperManager::GetLocalizedItemType(ItemClassType type) {
    const char* key = nullptr;
    switch (type) {
    case ItemClassType::CueStick: key = "ID_CueStick"; break;
    case ItemClassType::Glove: key = "ID_Glove"; break;
    case ItemClassType::Glass: key = "ID_Glasses"; break;
    case ItemClassType::Chalk: key = "ID_Chalk"; break;
    case ItemClassType::Watch: key = "ID_Watch"; break;
    case ItemClassType::Booster: key = "ID_Booster"; break;
    case ItemClassType::Chest: key = "ID_Chest"; break;
    // Returning here keeps a null key from reaching Localize; a new class needs its own case to
    // get a name.
    default: return "";
    }
    return Localization::Localize(key);
}

// Breaks are dropped, not replaced by a space, so "a\r\nb" becomes "ab".
std::string HelperManager::RemoveNewLineCharacters(std::string_view content) {
    std::string text;
    text.reserve(content.size());
    for (const char c : content)
        if (c != '\r' && c != '\n') text += c;
    return text;
}

QuendraService::UserItemData HelperManager::ConvertItemData(const QuendraService::ItemData& itemData) {
    QuendraService::UserItemData owned;
    owned.ItemData = itemData;
    // Without an ItemType there is no value to take, so the amount is 0.
    owned.Amount = itemData.ItemType ? itemData.ItemType->ItemValue : 0;
    return owned;
}

std::string HelperManager::GetDeviceId() { return DeviceIdentity::DeviceId(); }

QuendraService::LanguageSetting HelperManager::GetLanguageSetting(std::string_view locale) {
    using QuendraService::LanguageSetting;
    // The size must equal the number of entries. A larger one would add entries with an empty
    // text, which an empty locale would then match.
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
    // The comparison is exact, including case and the underscore, with no fallback from region to
    // language: "de_DE" is German, but "de-DE", "de_AT" and a bare "pt" end as English. Each
    // accepted spelling needs its own entry.
    for (const auto& [text, language] : kLocales)
        if (text == locale) return language;
    return LanguageSetting::English;
}

} // namespace Quendra::Tools
