/*
 * Reads the catalogue's JSON once, in the constructor, into lists that the const lookups then
 * serve from memory. Items are loaded first because the rookie pack and the chests are checked
 * against them through Find. An entry that fails its checks is left out while the rest still
 * loads. The lookups return pointers into the catalogue's own containers, so callers must not keep
 * them longer than the catalogue.
 */
#include "server/service/shop_catalogue.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include "platform/json/json.h"
#include <nlohmann/json.hpp>

namespace Quendra {

namespace {

// The presence tests also protect the constructor, which dereferences ItemData and its ItemType
// afterwards. Zero is a valid price or value.
bool Sane(const QuendraService::PurchasableItemData& item) {
    return item.ItemData && item.ItemData->ItemType && item.ChipPrice >= 0 && item.GoldPrice >= 0 &&
           item.ItemData->ItemType->ItemValue >= 0 && item.ItemData->ItemType->ItemDuration >= 0;
}

} // namespace

ShopCatalogue::ShopCatalogue(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "quendra_server: no item catalogue at %s\n", file.string().c_str());
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off: malformed text gives a discarded value, which
    // is no object and so ends in the message below.
    const auto root = nlohmann::json::parse(text.str(), nullptr, false);
    if (!root.is_object()) {
        std::fprintf(stderr, "quendra_server: %s is no JSON object\n", file.string().c_str());
        return;
    }
    for (const auto& entry : root.value("Items", nlohmann::json::array())) {
        // The entry is written back to text for the typed reader; Starter and Equipped are read
        // from the raw entry instead.
        auto read = Json::Read<QuendraService::PurchasableItemData>(entry.dump());
        if (!read.Ok() || !Sane(read.Value())) {
            std::fprintf(stderr, "quendra_server: catalogue item dropped: %s\n", entry.dump().c_str());
            continue;
        }
        auto item = read.Value();
        // The nested type is copied to the top level, so both places agree whatever the file says
        // there.
        item.ItemType = item.ItemData->ItemType;
        const std::string id = item.ItemData->ItemId.ToString();
        if (entry.value("Starter", false)) {
            OwnedItem owned;
            owned.ItemId = id;
            // The starting amount is the item type's value: an ItemValue of 3 gives 3.
            owned.Amount = item.ItemType->ItemValue;
            owned.Equipped = entry.value("Equipped", false);
            mStarter.push_back(owned);
        }
        // The size before the push is the position the item is about to take, 0 for the first.
        // Positions stay right when the vector grows, where pointers would not. For a repeated id
        // the later entry is found.
        mIndex[id] = mItems.size();
        mItems.push_back(std::move(item));
    }
    for (const auto& entry : root.value("Offers", nlohmann::json::array())) {
        auto read = Json::Read<QuendraService::OfferData>(entry.dump());
        // A missing price counts as 0 and passes. The rewards must be present and non-empty before
        // front() may be called.
        const bool sane = read.Ok() && read.Value().Price.value_or(0) >= 0 && read.Value().OfferRewards &&
                          !read.Value().OfferRewards->empty() && read.Value().OfferRewards->front().ChipAmount >= 0 &&
                          read.Value().OfferRewards->front().GoldAmount >= 0;
        if (!sane) {
            std::fprintf(stderr, "quendra_server: catalogue offer dropped: %s\n", entry.dump().c_str());
            continue;
        }
        mOffers.push_back(read.Value());
    }
    for (const auto& id : root.value("RookiePack", nlohmann::json::array())) {
        // The string test comes first, as get would throw on another JSON type.
        if (id.is_string() && Find(id.get<std::string>())) mRookiePack.push_back(id.get<std::string>());
        else std::fprintf(stderr, "quendra_server: rookie pack item dropped: %s\n", id.dump().c_str());
    }
    for (const auto& chest : root.value("Chests", nlohmann::json::array())) {
        const std::string id = chest.value("ItemId", "");
        std::vector<QuendraService::ChestItemData> slots;
        for (const auto& slot : chest.value("ChestItemList", nlohmann::json::array())) {
            QuendraService::ChestItemData data;
            data.ViewIndex = slot.value("ViewIndex", 0);
            data.ItemDetails.emplace();
            for (const auto& prize : slot.value("ItemDetails", nlohmann::json::array())) {
                QuendraService::ItemDetailData line;
                // Negative amounts become 0: a prize of -50 chips without a known item is then
                // worth nothing and is left out.
                line.ChipAmount = std::max(0, prize.value("ChipAmount", 0));
                line.GoldAmount = std::max(0, prize.value("GoldAmount", 0));
                if (const auto* item = Find(prize.value("ItemId", ""))) line.ItemData = item->ItemData;
                if (line.ItemData || line.ChipAmount > 0 || line.GoldAmount > 0)
                    data.ItemDetails->push_back(std::move(line));
            }
            // Slots without a usable prize are skipped.
            if (!data.ItemDetails->empty()) slots.push_back(std::move(data));
        }
        // A chest must be a catalogue item itself and keep at least one slot; otherwise Chest
        // returns nullptr for its id.
        if (Find(id) && !slots.empty()) mChests[id] = std::move(slots);
    }
}

const QuendraService::OfferData* ShopCatalogue::Offer(const std::string& offerId) const {
    for (const auto& offer : mOffers)
        if (offer.OfferId == offerId) return &offer;
    return nullptr;
}

// Also used during loading, where it sees the items read so far.
const QuendraService::PurchasableItemData* ShopCatalogue::Find(const std::string& itemId) const {
    const auto it = mIndex.find(itemId);
    return it == mIndex.end() ? nullptr : &mItems[it->second];
}

const std::vector<QuendraService::ChestItemData>* ShopCatalogue::Chest(const std::string& itemId) const {
    const auto it = mChests.find(itemId);
    return it == mChests.end() ? nullptr : &it->second;
}

} // namespace Quendra
