#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>
#include "server/service/inventory_store.h"
#include "records/web/chest_item_data.h"
#include "records/web/offer_data.h"
#include "records/web/payment_item_data.h"
#include "records/web/purchasable_item_data.h"

namespace Quendra {

// The service's item catalogue (content/shop.json): every item with its prices, the items a new account
// starts with, and what each chest can hold. Read once at start; a missing or unreadable file leaves
// it empty and is logged to stderr. Items with a negative price or value are dropped when read.
class ShopCatalogue {
public:
    explicit ShopCatalogue(const std::filesystem::path& file);

    // The catalogue entry of an item id (its text form), or nullptr.
    const QuendraService::PurchasableItemData* Find(const std::string& itemId) const;
    const std::vector<QuendraService::PurchasableItemData>& Items() const { return mItems; }
    // What a new account is given.
    const std::vector<OwnedItem>& Starter() const { return mStarter; }
    // The slots of a chest (each a list of possible prizes), or nullptr when the id is no chest.
    const std::vector<QuendraService::ChestItemData>* Chest(const std::string& itemId) const;
    // The offers every player is made (the chip offers of the chip panel), and one by id, or nullptr.
    const std::vector<QuendraService::OfferData>& Offers() const { return mOffers; }
    const QuendraService::OfferData* Offer(const std::string& offerId) const;
    // The item ids of the one-time gift for a new player.
    const std::vector<std::string>& RookiePack() const { return mRookiePack; }

private:
    std::vector<QuendraService::PurchasableItemData> mItems;
    std::map<std::string, std::size_t> mIndex;
    std::vector<OwnedItem> mStarter;
    std::map<std::string, std::vector<QuendraService::ChestItemData>> mChests;
    std::vector<QuendraService::OfferData> mOffers;
    std::vector<std::string> mRookiePack;
};

} // namespace Quendra
