// Item, shop and wallet records: constructor defaults and argument orders that the wire depends on.
#include "platform/json/json.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/get_shop_data_response.h"
#include "records/web/get_user_item_data_response.h"
#include "records/web/item_buy_data.h"
#include "records/web/item_offer_data.h"

#include <gtest/gtest.h>

namespace {

using namespace QuendraService;
using Quendra::Json;

// The unknown origin is 1 on the wire, so a member merely set to zero would send a different
// value. The exact text also fixes the key order and shows that a missing item type is written as
// null.
TEST(ItemShopRecords, BuyItemRequestWithoutArgumentsIsUnknownOrigin) {
    const BuyItemRequest request;
    EXPECT_EQ(request.TransactionOrigin, TransactionOrigin::Unknown);
    EXPECT_EQ(Json::Write(request), R"({"ItemId":"00000000-0000-0000-0000-000000000000","ItemTypeData":null,)"
                                    R"("PriceType":0,"TransactionOrigin":1})");
    // A request that omits the origin reads as the same default, never 0.
    EXPECT_EQ(Json::Read<BuyItemRequest>("{}").Value().TransactionOrigin, TransactionOrigin::Unknown);
}

TEST(ItemShopRecords, ItemBuyDataConstructorTakesExtendedBeforeEquipped) {
    // The two flags are neighbouring booleans, so a swapped order would compile unnoticed; giving
    // them different values makes it fail here. The same holds for the amount of 3 and its maximum
    // of 10.
    const ItemBuyData data(Quendra::Guid::Empty(), "Dastrow", "ID_Dastrow", std::nullopt, /*extended*/ true,
                           /*equipped*/ false, 3, 10, PriceType::Gold);
    EXPECT_TRUE(data.Extended);
    EXPECT_FALSE(data.Equipped);
    EXPECT_EQ(data.Amount, 3);
    EXPECT_EQ(data.MaxAmount, 10);
    EXPECT_EQ(data.AutoCharge, PriceType::Gold);
}

TEST(ItemShopRecords, BuyItemResponseCarriesBalancesFirstAndKeepsMissingMaxAmountNull) {
    // The bought item leaves out several keys, which must not make the read fail.
    const auto read = Json::Read<BuyItemResponse>(
        R"({"FinalChips":1500,"FinalGolds":20,"FinalStars":7,)"
        R"("BuyData":[{"ItemId":"0f8fad5b-d9cb-469f-a165-70867728950e","Extended":true,"Amount":2}],)"
        R"("Price":100,"PriceType":1})");
    ASSERT_TRUE(read) << read.Error();
    const BuyItemResponse& reply = read.Value();
    EXPECT_EQ(reply.FinalChips, 1500);
    EXPECT_EQ(reply.FinalStars, 7);
    // The size is checked with an assertion because the next line takes the first entry, which an
    // empty list does not have.
    ASSERT_TRUE(reply.BuyData && reply.BuyData->size() == 1);
    const ItemBuyData& bought = reply.BuyData->front();
    EXPECT_TRUE(bought.Extended);
    // Without MaxAmount the item cannot count as recharged, even though it was extended.
    EXPECT_FALSE(bought.MaxAmount.has_value());
    EXPECT_EQ(bought.Amount, 2);
    EXPECT_EQ(reply.PriceType, PriceType::Gold);
    // A reverse search starting at position 0 can only match at the very beginning, so this tests
    // that the text starts with the three balances and then the bought items.
    EXPECT_EQ(Json::Write(reply).rfind(R"({"FinalChips":1500,"FinalGolds":20,"FinalStars":7,"BuyData":)", 0), 0u);
}

TEST(ItemShopRecords, ListsWithoutDefaultStayNullWhileDefaultedListsStayEmpty) {
    // The key is absent and the list is optional, so a caller can tell no list from an empty one
    // and must check before using it.
    EXPECT_FALSE(Json::Read<GetUserItemDataResponse>("{}").Value().UserItems.has_value());
    // This list is not optional, so even an explicit null reads as an empty list.
    EXPECT_TRUE(
        Json::Read<GetShopDataResponse>(R"({"PurchasableItemDataList":null})").Value().PurchasableItemDataList.empty());
}

TEST(ItemShopRecords, ItemOfferDataWritesOfferMembersBeforeItsOwn) {
    const ItemOfferData offer("offer-7", LastOfferState::Seen);
    const std::string text = Json::Write(offer);
    // The two offer members must stand side by side in this order.
    EXPECT_NE(text.find(R"("OfferId":"offer-7","LastOfferState":1)"), std::string::npos) << text;
    // The searched ending is 21 characters long, so finding it at size minus 21 means it closes
    // the text and nothing is written after the item data.
    EXPECT_EQ(text.rfind(R"(,"ShopItemData":null})"), text.size() - 21) << text;
}

} // namespace
