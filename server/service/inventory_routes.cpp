/*
 * Answers a player's requests about owned items, purchases, chests, offers, equipment and charges.
 * A handler typically reads its request from call.Body, looks the item up in the shared catalogue,
 * changes the player's item list inside a callback given to InventoryStore::Update, and writes the
 * reply as JSON. The callback's return value says whether its changes are to be kept, and wallet
 * changes go through call.Store from inside it where goods and money must agree. Grant is the
 * common way items are added, and SpendCharges the way charges leave. AddInventoryRoutes ties the
 * handlers and profile hooks to the route table and fills the list that ShopOffers returns, so it
 * has to run first.
 */
#include "server/service/inventory_routes.h"

#include <algorithm>
#include <map>
#include <random>
#include "platform/json/json.h"
#include "platform/services/simulated_store.h"
#include "server/service/account_store.h"
#include "server/service/game_content.h"
#include "server/service/inventory_store.h"
#include "server/service/shop_catalogue.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/buy_offer_request.h"
#include "records/web/buy_offer_response.h"
#include "records/realtime/recharged_item_information.h"
#include "records/web/charge_amount_request.h"
#include "records/web/charge_amount_response.h"
#include "records/web/chest_reward_response.h"
#include "records/web/equip_item_request.h"
#include "records/web/equip_item_response.h"
#include "records/web/get_chest_info_response.h"
#include "records/web/get_user_item_data_request.h"
#include "records/web/get_user_item_data_response.h"
#include "records/web/update_auto_recharge_request.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "records/web/web_routes.h"

namespace Quendra {

namespace {

using QuendraService::ItemClassType;
using QuendraService::PriceType;
using QuendraService::ResponseCode;
using QuendraService::ShopItemType;
namespace Routes = QuendraService::WebRoutes;

// Copied by value into the closure of each route and hook, so the two shared pointers keep the
// store and catalogue alive as long as those closures exist. The catalogue is const: a handler
// that marks an entry for one player works on a copy.
struct Inventory {
    std::shared_ptr<InventoryStore> Store;
    std::shared_ptr<const ShopCatalogue> Catalogue;
};

// Grant, EquipItem and GiveRookiePacks ask here before they set the Equipped mark, and they aim to
// keep it on one item per class.
bool IsEquipable(ItemClassType type) {
    return type == ItemClassType::CueStick || type == ItemClassType::Glove || type == ItemClassType::Glass ||
           type == ItemClassType::Chalk || type == ItemClassType::Watch;
}

// Reads the entry's item without a check, so each catalogue entry must carry one.
const QuendraService::ItemData& ItemOf(const QuendraService::PurchasableItemData& entry) { return *entry.ItemData; }

// An empty ExpireTime means the item does not run out. The time is kept as text, written by Grant
// with DateTime::ToString, so it must stay in a form that Parse reads back.
std::optional<DateTime> ExpiryOf(const OwnedItem& owned) {
    return owned.ExpireTime.empty() ? std::nullopt : DateTime::Parse(owned.ExpireTime);
}

// Joins the player's own state with the catalogue's description of the item. SetAutoRecharge
// stores the currency as a plain integer, which is turned back into a PriceType here; an unset one
// stays unset and means no automatic recharge.
QuendraService::UserItemData ToUserItem(const OwnedItem& owned, const QuendraService::PurchasableItemData& entry) {
    std::optional<PriceType> autoRecharge;
    if (owned.AutoRecharge) autoRecharge = static_cast<PriceType>(*owned.AutoRecharge);
    return QuendraService::UserItemData(entry.ItemData, ExpiryOf(owned), owned.Amount, owned.Equipped, autoRecharge);
}

// Ids are compared as exact text, which is why callers build them with Guid::ToString. The pointer
// leads into the vector: a push_back, which Grant may do, can leave it dangling, so do not use it
// after one.
OwnedItem* FindOwned(std::vector<OwnedItem>& items, const std::string& id) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const OwnedItem& o) { return o.ItemId == id; });
    return it == items.end() ? nullptr : &*it;
}

// Every owned item the catalogue still knows, in the order they were got.
std::vector<QuendraService::UserItemData> UserItems(const Inventory& inv, const std::string& userId) {
    std::vector<QuendraService::UserItemData> list;
    // An item whose id the catalogue no longer has is left out of the list only; its record stays
    // in the store.
    for (const OwnedItem& owned : inv.Store->Items(userId, inv.Catalogue->Starter()))
        if (const auto* entry = inv.Catalogue->Find(owned.ItemId)) list.push_back(ToUserItem(owned, *entry));
    FillUserItems(userId, list);
    return list;
}

// An item the catalogue does not know gets the enum's zero value, so loops that compare classes
// over a whole item list need no null check.
ItemClassType ClassOf(const Inventory& inv, const OwnedItem& owned) {
    const auto* entry = inv.Catalogue->Find(owned.ItemId);
    return entry ? ItemOf(*entry).ItemClass : ItemClassType{};
}

// Gives one catalogue item: a new item (equipped when nothing of its class is), a full recharge of an
// owned charged item, a longer period of an owned periodic one, or more of a numerable one. False for a
// permanent item already owned.
bool Grant(const Inventory& inv, std::vector<OwnedItem>& items, const QuendraService::PurchasableItemData& entry) {
    const auto& item = ItemOf(entry);
    const auto& type = *item.ItemType;
    const std::string id = item.ItemId.ToString();
    const DateTime now = DateTime::UtcNow();
    // An owned item is changed in place and keeps its Equipped mark and AutoRecharge choice. No
    // second record with the same id is added; FindOwned would only ever return the first.
    if (OwnedItem* owned = FindOwned(items, id)) {
        switch (type.ShopItemType) {
        // Set, not added: with an ItemValue of 50 and 12 charges left, the amount becomes 50, not
        // 62.
        case ShopItemType::Charged: owned->Amount = type.ItemValue; return true;
        case ShopItemType::Periodic: {
            const auto expiry = ExpiryOf(*owned);
            // Time still left is kept. With two days to go, an item of one day (ItemDuration
            // 86400) then ends in three days; if it ran out yesterday, the new day counts from
            // now.
            const DateTime from = expiry && *expiry > now ? *expiry : now;
            owned->ExpireTime = (from + TimeSpan::FromSeconds(type.ItemDuration)).ToString();
            return true;
        }
        case ShopItemType::Numerable:
        // Adds to the count, also from zero: a chest opened to the last keeps its record at 0 and
        // is filled up again here.
        case ShopItemType::Bundle: owned->Amount += type.ItemValue; return true;
        default: return false;
        }
    }
    OwnedItem added;
    added.ItemId = id;
    added.Amount = type.ItemValue;
    if (type.ShopItemType == ShopItemType::Periodic)
        added.ExpireTime = (now + TimeSpan::FromSeconds(type.ItemDuration)).ToString();
    // Checked before the item joins the list, so it is compared with the others only. A player's
    // first glove comes equipped; a second one does not push it off.
    added.Equipped = IsEquipable(item.ItemClass) && std::none_of(items.begin(), items.end(), [&](const OwnedItem& o) {
                         return o.Equipped && ClassOf(inv, o) == item.ItemClass;
                     });
    items.push_back(added);
    return true;
}

RouteReply GetUserItemData(const Inventory& inv, RouteCall& call) {
    return {ResponseCode::Success, Json::Write(UserItems(inv, call.UserId))};
}

// The owned items of the asked classes, then the ones on sale that the player does not own yet. A countable
// item used up (a chest opened to the last) is on sale again rather than owned at none.
RouteReply GetUserItems(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<QuendraService::Request::GetUserItemDataRequest>(call.Body);
    if (!read.Ok() || !read.Value().ItemClassTypeList) return RouteReply::Fail();
    const auto& classes = *read.Value().ItemClassTypeList;
    const auto asked = [&](ItemClassType c) { return std::find(classes.begin(), classes.end(), c) != classes.end(); };
    QuendraService::GetUserItemDataResponse response;
    response.UserItems.emplace();
    auto owned = inv.Store->Items(call.UserId, inv.Catalogue->Starter());
    // Used-up items leave this local copy, not the store. Both loops below read the copy, so such
    // an item is missing from the owned part and, with mine false, appears in the sale part if it
    // has a price.
    std::erase_if(owned, [&](const OwnedItem& o) {
        const auto* entry = inv.Catalogue->Find(o.ItemId);
        return entry && ItemOf(*entry).ItemType->ShopItemType == ShopItemType::Numerable && o.Amount <= 0;
    });
    for (const OwnedItem& o : owned) {
        const auto* entry = inv.Catalogue->Find(o.ItemId);
        if (!entry || !asked(ItemOf(*entry).ItemClass)) continue;
        // A copy, because the catalogue entry is shared by the requests of all players and these
        // fields belong to one of them.
        QuendraService::PurchasableItemData listed = *entry;
        listed.Owned = true;
        listed.CurrentAmount = o.Amount;
        listed.ExpirationDate = ExpiryOf(o);
        if (listed.ItemType->ShopItemType == ShopItemType::Charged) listed.IsAutoRecharge = o.AutoRecharge.has_value();
        listed.IsRecharge = listed.ItemType->ShopItemType == ShopItemType::Charged;
        response.UserItems->push_back(std::move(listed));
    }
    for (const auto& entry : inv.Catalogue->Items()) {
        const std::string id = ItemOf(entry).ItemId.ToString();
        const bool mine = std::any_of(owned.begin(), owned.end(), [&](const OwnedItem& o) { return o.ItemId == id; });
        // With both prices at zero an entry is not on sale, so it is shown only to players who own
        // it.
        if (mine || !asked(ItemOf(entry).ItemClass) || (entry.ChipPrice == 0 && entry.GoldPrice == 0)) continue;
        response.UserItems->push_back(entry);
    }
    return {ResponseCode::Success, Json::Write(response)};
}

// One charged item as the match's recharge offer shows it: its prices and, when owned, its charge left.
RouteReply GetChargedPurchasableItemData(const Inventory& inv, RouteCall& call) {
    // The body is a bare id rather than a request record. Reading it as a Guid and writing it out
    // again gives the spelling that the catalogue and the owned items are searched by.
    const auto read = Json::Read<Guid>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const std::string id = read.Value().ToString();
    const auto* entry = inv.Catalogue->Find(id);
    if (!entry || ItemOf(*entry).ItemType->ShopItemType != ShopItemType::Charged)
        return {ResponseCode::ItemNotFound, "null"};
    // An item that is not owned still gets a Success reply: the catalogue's own entry with
    // IsRecharge set, which gives the client its prices.
    QuendraService::PurchasableItemData listed = *entry;
    for (const OwnedItem& o : inv.Store->Items(call.UserId, inv.Catalogue->Starter()))
        if (o.ItemId == id) {
            listed.Owned = true;
            listed.CurrentAmount = o.Amount;
            listed.IsAutoRecharge = o.AutoRecharge.has_value();
        }
    listed.IsRecharge = true;
    return {ResponseCode::Success, Json::Write(listed)};
}

// Equips or unequips an owned item; an equip takes the equipped mark off the class's other items.
RouteReply EquipItem(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<QuendraService::EquipItemRequest>(call.Body);
    if (!read.Ok() || !read.Value().ItemData) return RouteReply::Fail();
    const auto& request = read.Value();
    const std::string id = request.ItemData->ItemId.ToString();
    const auto* entry = inv.Catalogue->Find(id);
    if (!entry || !IsEquipable(ItemOf(*entry).ItemClass)) return {ResponseCode::ItemNotFound, "null"};
    const bool done = inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        OwnedItem* owned = FindOwned(items, id);
        if (!owned) return false;
        // Clearing must come before the mark is set, since the loop also clears the asked item. An
        // unequip touches that item alone and can leave the class with nothing equipped.
        if (request.Equip)
            for (OwnedItem& other : items)
                if (ClassOf(inv, other) == ItemOf(*entry).ItemClass) other.Equipped = false;
        owned->Equipped = request.Equip;
        return true;
    });
    if (!done) return {ResponseCode::ItemNotFound, "null"};
    QuendraService::EquipItemResponse response;
    response.ItemData = entry->ItemData;
    response.IsEquipped = request.Equip;
    return {ResponseCode::Success, Json::Write(response)};
}

// Handles each choice on its own: one that does not apply is skipped without stopping the rest,
// and the reply is true either way. The stored currency is used by SpendCharges when the item runs
// empty.
RouteReply SetAutoRecharge(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<QuendraService::UpdateAutoRechargeRequest>(call.Body);
    if (!read.Ok() || !read.Value().UpdateAutoRechargeList) return RouteReply::Fail();
    const auto& list = *read.Value().UpdateAutoRechargeList;
    inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        bool changed = false;
        for (const auto& choice : list) {
            OwnedItem* owned = FindOwned(items, choice.ItemId.ToString());
            const auto* entry = owned ? inv.Catalogue->Find(owned->ItemId) : nullptr;
            // Only charged items recharge, and only in a currency they are sold in.
            if (!entry || entry->ItemType->ShopItemType != ShopItemType::Charged) continue;
            // A choice without a currency equals none of the PriceType values, so it passes these
            // three checks and the reset below turns automatic recharge off.
            if (choice.IsAutoRecharge == PriceType::Chip && entry->ChipPrice <= 0) continue;
            if (choice.IsAutoRecharge == PriceType::Gold && entry->GoldPrice <= 0) continue;
            if (choice.IsAutoRecharge == PriceType::Star) continue;
            owned->AutoRecharge.reset();
            if (choice.IsAutoRecharge) owned->AutoRecharge = static_cast<std::int32_t>(*choice.IsAutoRecharge);
            changed = true;
        }
        return changed;
    });
    return {ResponseCode::Success, "true"};
}

// Wallets are counted in 64 bits and the reply in 32, so a larger balance is shown at the limit:
// 3,000,000,000 chips appear as 2,147,483,647. The wallet itself is not touched.
void FillBalances(QuendraService::BaseTransactionResponse& response, const Account& account) {
    response.FinalChips = static_cast<std::int32_t>(std::min<std::int64_t>(account.Chips, INT32_MAX));
    response.FinalGolds = static_cast<std::int32_t>(std::min<std::int64_t>(account.Gold, INT32_MAX));
}

// A purchase: the price is taken from the wallet only when the item can be given, in one step with
// the grant; a wallet that cannot pay changes nothing.
RouteReply BuyItem(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<QuendraService::BuyItemRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    const auto* entry = inv.Catalogue->Find(request.ItemId.ToString());
    if (!entry) return {ResponseCode::ItemNotFound, "null"};
    std::int32_t price = 0;
    if (request.PriceType == PriceType::Chip) price = entry->ChipPrice;
    else if (request.PriceType == PriceType::Gold) price = entry->GoldPrice;
    // A currency other than chips or gold leaves the price at 0, as does an item with no price in
    // the asked currency. Both end here, so nothing is handed out for free.
    if (price <= 0) return {ResponseCode::NotAllowed, "null"};
    std::optional<Account> after;
    bool refused = false;
    bool extended = false;
    inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        // An item already owned is recharged or extended rather than bought.
        extended = FindOwned(items, request.ItemId.ToString()) != nullptr;
        // The grant comes first because it can refuse, and a refused item must cost nothing. If
        // the wallet then cannot pay, the false returned below is what keeps the grant from being
        // stored.
        if (!Grant(inv, items, *entry)) return false;
        after = call.Store.ChangeWallet(call.UserId, request.PriceType == PriceType::Chip ? -price : 0,
                                        request.PriceType == PriceType::Gold ? -price : 0,
                                        "purchase " + request.ItemId.ToString());
        refused = !after;
        return after.has_value();
    });
    // An empty after has two causes, which refused tells apart: the wallet could not pay, or Grant
    // turned the item down before the wallet was asked. A shortage of gold is answered with the
    // same code as one of chips.
    if (refused) return {ResponseCode::InsufficientChips, "null"};
    if (!after) return {ResponseCode::NotAllowed, "null"};
    QuendraService::BuyItemResponse response;
    FillBalances(response, *after);
    response.ItemId = request.ItemId;
    response.PriceType = request.PriceType;
    response.Price = price;
    response.TransactionId = Guid::NewGuid().ToString();
    response.BuyData.emplace();
    // Read back from the store once the update is done, so the amount, expiry and equipped mark in
    // the reply are those after the purchase.
    for (const auto& owned : UserItems(inv, call.UserId)) {
        if (!owned.ItemData || owned.ItemData->ItemId != request.ItemId) continue;
        const auto& item = *owned.ItemData;
        response.BuyData->push_back(
            QuendraService::ItemBuyData(item.ItemId, item.Name, item.Description, owned.ExpireTime, extended,
                                        owned.Equipped, owned.Amount, item.ItemType->ItemValue, owned.AutoRecharge));
    }
    return {ResponseCode::Success, Json::Write(response)};
}

// Gives nullopt for a body that is not an id, which both chest handlers answer with Fail; a
// readable id that is no chest gets ItemNotFound instead.
std::optional<std::string> ChestIdOf(const RouteCall& call) {
    const auto read = Json::Read<Guid>(call.Body);
    if (!read.Ok()) return std::nullopt;
    return read.Value().ToString();
}

// Shows what a chest may hold, slot by slot, without drawing or changing anything. The chest need
// not be owned.
RouteReply GetChestInfo(const Inventory& inv, RouteCall& call) {
    const auto id = ChestIdOf(call);
    if (!id) return RouteReply::Fail();
    const auto* slots = inv.Catalogue->Chest(*id);
    if (!slots) return {ResponseCode::ItemNotFound, "null"};
    QuendraService::GetChestInfoResponse response;
    response.ChestItemList = *slots;
    // Find is read without a check because Chest has already answered for this id, so a chest with
    // slots must also be a catalogue item.
    response.AvailableForSale = inv.Catalogue->Find(*id)->ChipPrice > 0 || inv.Catalogue->Find(*id)->GoldPrice > 0;
    return {ResponseCode::Success, Json::Write(response)};
}

// Opens one owned chest: one prize drawn from each slot, currencies into the wallet, items granted.
RouteReply GetChestReward(const Inventory& inv, RouteCall& call) {
    const auto id = ChestIdOf(call);
    if (!id) return RouteReply::Fail();
    const auto* slots = inv.Catalogue->Chest(*id);
    if (!slots) return {ResponseCode::ItemNotFound, "null"};
    // One generator per thread, seeded on that thread's first chest. A shared one would need a
    // lock, as std::mt19937 is not made for use by several threads at once.
    static thread_local std::mt19937 random{std::random_device{}()};
    QuendraService::ChestRewardResponse response;
    response.ItemDetailData.emplace();
    std::optional<Account> after;
    const bool opened = inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        OwnedItem* chest = FindOwned(items, *id);
        if (!chest || chest->Amount <= 0) return false;
        --chest->Amount;
        // Noted before any prize is granted: Grant may push onto items, after which the chest
        // pointer may no longer be valid.
        response.RemainderItem = chest->Amount;
        std::int64_t chips = 0, gold = 0;
        for (const auto& slot : *slots) {
            const auto& prizes = *slot.ItemDetails;
            // Each prize of a slot is equally likely, 1 in 4 for a slot of four. The distribution
            // includes both ends, hence the -1, and a slot must hold at least one prize.
            const auto& prize = prizes[std::uniform_int_distribution<std::size_t>(0, prizes.size() - 1)(random)];
            // Currency is summed over the slots and paid in one wallet change: slots giving 100
            // and 250 chips add 350 at once.
            chips += prize.ChipAmount;
            gold += prize.GoldAmount;
            if (prize.ItemData)
                if (const auto* entry = inv.Catalogue->Find(prize.ItemData->ItemId.ToString()))
                    Grant(inv, items, *entry);
            response.ItemDetailData->push_back(prize);
        }
        // Comes last so that the sums are complete. If the wallet change fails, the callback
        // returns false and neither the opened chest nor the granted items are to be kept.
        after = call.Store.ChangeWallet(call.UserId, chips, gold, "chest " + *id);
        return after.has_value();
    });
    if (!opened || !after) return {ResponseCode::ItemNotFound, "null"};
    FillBalances(response, *after);
    return {ResponseCode::Success, Json::Write(response)};
}

// Shapes a gold package's credit like a bought offer. SimulatedStorePurchase also stores the text
// built here, to answer a repeated receipt with it.
RouteReply OfferReply(const Account& after, const std::string& name, const std::string& description) {
    QuendraService::BuyOfferResponse response;
    FillBalances(response, after);
    response.Name = name;
    response.Description = description;
    return {ResponseCode::Success, Json::Write(response)};
}

// An offer: its price out of the wallet and its first reward into it, in one change; what else it gives
// (a season pass, ranks, tickets) is left to the features that own those.
RouteReply BuyOffer(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<QuendraService::BuyOfferRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto* offer = inv.Catalogue->Offer(read.Value().OfferId);
    if (!offer) return {ResponseCode::ItemNotFound, "null"};
    // These checks run before any money moves; the first to return a code ends the purchase with
    // that code.
    if (call.Additions)
        for (const auto& check : call.Additions->OfferCheck)
            if (const auto refused = check(call, *offer)) return {*refused, "null"};
    const std::int64_t price = offer->Price.value_or(0);
    const bool gold = offer->PriceType == PriceType::Gold;
    const auto& reward = offer->OfferRewards->front();
    // Price and reward are netted per currency. An offer at 500 gold that gives 10,000 chips
    // changes the wallet by +10,000 chips and -500 gold; one at 200 chips that gives 1,000 chips
    // adds 800. A price type other than gold is charged in chips.
    const auto after = call.Store.ChangeWallet(call.UserId, reward.ChipAmount - (gold ? 0 : price),
                                               reward.GoldAmount - (gold ? price : 0));
    if (!after) return {ResponseCode::InsufficientChips, "null"};
    QuendraService::BuyOfferResponse response;
    FillBalances(response, *after);
    response.Name = offer->Name;
    response.Description = offer->Description;
    // Placed after the payment and before the reply is written, so the hooks run only for a paid
    // offer and what they put into response reaches the client.
    if (call.Additions) RouteAdditions::Apply(call.Additions->OfferBought, call, *offer, response);
    return {ResponseCode::Success, Json::Write(response)};
}

// The rookie pack, once per account: its items are given and equipped in place of the class's item.
RouteReply GiveRookiePacks(const Inventory& inv, RouteCall& call) {
    // The receipt named after the account is what limits the pack to one per account. The empty
    // check stands first so that an account's one receipt is not used up while there is nothing to
    // give.
    if (inv.Catalogue->RookiePack().empty() || !inv.Store->RecordReceipt("rookie-pack/" + call.UserId, call.UserId))
        return {ResponseCode::NotAllowed, "null"};
    std::vector<std::string> granted;
    inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        for (const std::string& id : inv.Catalogue->RookiePack()) {
            const auto* entry = inv.Catalogue->Find(id);
            // Grant refuses a permanent item the player already has, so that item is neither
            // equipped here nor listed in the reply.
            if (!entry || !Grant(inv, items, *entry)) continue;
            const ItemClassType cls = ItemOf(*entry).ItemClass;
            // Grant leaves an already equipped item in place, so the mark is moved over here. If
            // two items of the pack share a class, the later one ends up equipped.
            if (IsEquipable(cls))
                for (OwnedItem& other : items)
                    if (ClassOf(inv, other) == cls) other.Equipped = other.ItemId == id;
            granted.push_back(id);
        }
        return !granted.empty();
    });
    std::vector<QuendraService::UserItemData> list;
    for (const auto& item : UserItems(inv, call.UserId))
        if (std::find(granted.begin(), granted.end(), item.ItemData->ItemId.ToString()) != granted.end())
            list.push_back(item);
    return {ResponseCode::Success, Json::Write(list)};
}

// The exact moment of expiry already counts as past. An item unknown to the catalogue is not
// counted, because TakeExpiredItems reads the catalogue entry to report it.
bool IsPastItsTime(const Inventory& inv, const OwnedItem& owned, const DateTime& now) {
    const auto expiry = ExpiryOf(owned);
    return expiry && *expiry <= now && inv.Catalogue->Find(owned.ItemId);
}

// Periodic items past their time leave the account; each is reported once, in the next profile the owner
// reads. A profile another player looks at (a card, a leaderboard) changes nothing and tells nothing.
void TakeExpiredItems(const Inventory& inv, RouteCall& call, QuendraService::UserData& user) {
    if (call.Onlooker) return;
    const DateTime now = DateTime::UtcNow();
    std::vector<QuendraService::ItemDetailData> expired;
    inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        // The predicate both selects and reports. remove_if calls it once per item, so an item
        // leaves the list and enters expired together, and the items that stay keep their order.
        const auto gone = std::remove_if(items.begin(), items.end(), [&](const OwnedItem& owned) {
            if (!IsPastItsTime(inv, owned, now)) return false;
            QuendraService::ItemDetailData line;
            line.ItemData = inv.Catalogue->Find(owned.ItemId)->ItemData;
            expired.push_back(line);
            return true;
        });
        const bool changed = gone != items.end();
        items.erase(gone, items.end());
        return changed;
    });
    if (!expired.empty()) user.ExpiredItemList = expired;
}

// A gold package bought in the simulated store: the receipt must carry the store's signature and is
// credited once, to the caller.
RouteReply SimulatedStorePurchase(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<std::map<std::string, std::string>>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    // A missing field reads as an empty string, so it is turned down by the checks below instead
    // of needing one of its own.
    const auto field = [&](const char* name) {
        const auto it = read.Value().find(name);
        return it == read.Value().end() ? std::string() : it->second;
    };
    const std::string product = field("ProductId"), transaction = field("TransactionId"),
                      signature = field("Signature");
    const std::string key = SimulatedStore::Key();
    // The signature covers product and transaction together, so one issued for a small package
    // does not match a larger one. Without a key no receipt is accepted.
    if (key.empty() || transaction.empty() || signature != SimulatedStore::Sign(key, product, transaction))
        return {ResponseCode::NotAllowed, "null"};
    const auto& packages = call.Content.GameData().PaymentItems;
    const QuendraService::PaymentItemData* package = nullptr;
    // Only packages that pay out a positive amount of gold qualify. The loop runs to the end, so
    // the last match would win if an id appeared twice.
    if (packages)
        for (const auto& p : *packages)
            if (p.Id.ToString() == product && p.PriceType == PriceType::Gold && p.PriceAmount > 0) package = &p;
    if (!package) return {ResponseCode::ItemNotFound, "null"};
    // The same receipt sent again by its buyer (the reply was lost) is answered as the first time, credited once.
    if (auto again = inv.Store->ReceiptReply(transaction, call.UserId)) return {ResponseCode::Success, *again};
    // The transaction is claimed before gold is added, so another request with the same one stops
    // here instead of crediting it again.
    if (!inv.Store->RecordReceipt(transaction, call.UserId)) return {ResponseCode::RewardAlreadyClaimed, "null"};
    const auto after = call.Store.ChangeWallet(call.UserId, 0, package->PriceAmount, "receipt " + transaction);
    if (!after) return RouteReply::Fail();
    auto reply = OfferReply(*after, package->Name, package->Description);
    // Keeps the reply text for the ReceiptReply lookup above, so a repeated request shows the
    // balance as it was right after the credit.
    inv.Store->SetReceiptReply(transaction, call.UserId, reply.Data);
    return reply;
}

// Takes the spent charges off the caller's owned charged items (the counts of `spent`, or with `spent` none,
// one charge of each equipped charged item that has one left); an item that runs empty is recharged from the
// wallet when its automatic recharge is on and the wallet can pay, else it is named out of charge. The reply's
// P1 lists and balances say what happened.
QuendraService::ChargeAmountResponse SpendCharges(const Inventory& inv, RouteCall& call,
                                                  const std::optional<std::map<Guid, std::int32_t>>& spent) {
    QuendraService::ChargeAmountResponse response;
    response.P1ChargeFailedItems.emplace();
    response.P1AutoRechargedItems.emplace();
    inv.Store->Update(call.UserId, inv.Catalogue->Starter(), [&](std::vector<OwnedItem>& items) {
        std::map<Guid, std::int32_t> counts;
        if (spent) counts = *spent;
        else
            for (const OwnedItem& owned : items) {
                const auto* entry = inv.Catalogue->Find(owned.ItemId);
                const auto id = Guid::Parse(owned.ItemId);
                // Items already at zero are left out, so an empty item is not tried for a recharge
                // or named as failed again on each call.
                if (owned.Equipped && owned.Amount > 0 && entry && id &&
                    entry->ItemType->ShopItemType == ShopItemType::Charged)
                    counts[*id] = 1;
            }
        for (const auto& [id, count] : counts) {
            OwnedItem* owned = FindOwned(items, id.ToString());
            const auto* entry = owned ? inv.Catalogue->Find(owned->ItemId) : nullptr;
            // Ids that are not owned, not in the catalogue or not charged items are passed over
            // and appear in neither list.
            if (!entry || entry->ItemType->ShopItemType != ShopItemType::Charged) continue;
            // Stops at zero: with 3 charges left and 5 spent the amount is 0, and the 2 extra are
            // not taken from a later recharge.
            owned->Amount = std::max(0, owned->Amount - count);
            if (owned->Amount > 0) continue;
            const auto type = owned->AutoRecharge
                                  ? std::optional<PriceType>(static_cast<PriceType>(*owned->AutoRecharge))
                                  : std::nullopt;
            // Stays 0 when automatic recharge is off or the chosen currency has no price, which
            // leads to the failed list below without asking the wallet.
            const std::int32_t price = type == PriceType::Chip   ? entry->ChipPrice
                                       : type == PriceType::Gold ? entry->GoldPrice
                                                                 : 0;
            // Each recharge is its own wallet change. With several empty items, taken in the order
            // of their ids, the balance may cover the first and not the next.
            if (price > 0 && call.Store.ChangeWallet(call.UserId, type == PriceType::Chip ? -price : 0,
                                                     type == PriceType::Gold ? -price : 0)) {
                owned->Amount = entry->ItemType->ItemValue;
                response.P1AutoRechargedItems->emplace_back(id, ItemOf(*entry).Description, *type, owned->Amount);
            } else {
                response.P1ChargeFailedItems->push_back(id);
            }
        }
        // Returned even when nothing ran empty, because the lowered amounts have to be kept as
        // well.
        return true;
    });
    // Read after the update so that the balances include every recharge paid above.
    if (const auto account = call.Store.Get(call.UserId)) FillBalances(response, *account);
    return response;
}

// The charges a player spent in a match against the computer. Only the caller's own counts are taken.
RouteReply SetChargeAmount(const Inventory& inv, RouteCall& call) {
    const auto read = Json::Read<QuendraService::ChargeAmountRequest>(call.Body);
    if (!read.Ok()) return RouteReply::Fail();
    const auto& request = read.Value();
    if (request.P1Id != call.UserId) return {ResponseCode::NotAllowed, "null"};
    // A missing list becomes an empty map, meaning nothing was spent. Passing nullopt on would
    // instead make SpendCharges take one charge from each equipped item.
    const auto spent = request.P1SpentItemCharges.value_or(std::map<Guid, std::int32_t>{});
    // Subtracting a negative count would raise the amount, so one such entry fails the whole
    // request before anything changes.
    if (std::any_of(spent.begin(), spent.end(), [](const auto& entry) { return entry.second < 0; }))
        return RouteReply::Fail();
    // Checked up front because SpendCharges leaves the balances unfilled when there is no account.
    if (!call.Store.Get(call.UserId)) return RouteReply::Fail();
    return {ResponseCode::Success, Json::Write(SpendCharges(inv, call, spent))};
}

std::vector<QuendraService::OfferData> gOffers;

} // namespace

// Empty until AddInventoryRoutes has run. The caller gets a copy, so it does not follow later
// changes to the list.
std::vector<QuendraService::OfferData> ShopOffers() { return gOffers; }

void AddInventoryRoutes(RouteTable& table, std::shared_ptr<InventoryStore> store,
                        std::shared_ptr<const ShopCatalogue> catalogue) {
    const Inventory inv{std::move(store), std::move(catalogue)};
    // Lets handlers be plain functions of one signature. The stored closure holds its own copy of
    // inv, since the local one is gone when this function returns.
    const auto bind = [&](std::string_view route, RouteReply (*handler)(const Inventory&, RouteCall&)) {
        table.Add(route, true, [inv, handler](RouteCall& call) { return handler(inv, call); });
    };
    bind(Routes::LobbyGetUserItemData, GetUserItemData);
    bind(Routes::GetUserItems, GetUserItems);
    bind(Routes::EquipItem, EquipItem);
    bind(Routes::SetAutoRecharge, SetAutoRecharge);
    bind(Routes::BuyItem, BuyItem);
    bind(Routes::GetChargedPurchasableItemData, GetChargedPurchasableItemData);
    bind(Routes::GetChestInfo, GetChestInfo);
    bind(Routes::GetChestReward, GetChestReward);
    bind(Routes::BuyOffer, BuyOffer);
    bind(Routes::SetChargeAmount, SetChargeAmount);
    bind(SimulatedStoreRoute, SimulatedStorePurchase);
    bind(Routes::GiveRookiePacks, GiveRookiePacks);
    // Which offers a player saw or pressed is not kept; the report is acknowledged.
    table.Additions.Profile.push_back(
        [inv](RouteCall& call, QuendraService::UserData& user) { TakeExpiredItems(inv, call, user); });
    table.Additions.OwnedItems.push_back([inv](RouteCall& call, std::vector<QuendraService::UserItemData>& items) {
        // Replaces whatever the list held. The owner still sees items past their time until
        // TakeExpiredItems removes and reports them.
        items = UserItems(inv, call.UserId);
        // Onlookers are not shown what the owner has not yet been told is gone.
        if (call.Onlooker)
            std::erase_if(items, [now = DateTime::UtcNow()](const QuendraService::UserItemData& item) {
                return item.ExpireTime && *item.ExpireTime <= now;
            });
    });
    // Passes no counts, so one charge is taken from each equipped charged item that has any left,
    // and the response is overwritten with the result.
    table.Additions.ShotCharges.push_back([inv](RouteCall& call, QuendraService::ChargeAmountResponse& response) {
        response = SpendCharges(inv, call, std::nullopt);
    });
    // Answers false for an id the catalogue does not know and for a permanent item already owned,
    // so the caller can tell that no prize was given.
    table.Additions.ItemPrize.push_back([inv](RouteCall& call, const std::string& itemId) {
        const auto* entry = inv.Catalogue->Find(itemId);
        return entry && inv.Store->Update(call.UserId, inv.Catalogue->Starter(),
                                          [&](std::vector<OwnedItem>& items) { return Grant(inv, items, *entry); });
    });
    gOffers = inv.Catalogue->Offers();
}

} // namespace Quendra
