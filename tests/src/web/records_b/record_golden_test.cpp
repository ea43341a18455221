// Every record of the item, reward, season, mini-game, social and mailbox families against golden texts: a
// fully filled text survives a read and a write unchanged (every member kept, under its exact key and in
// declaration order), a default record writes its nulls and default lists, and a reply missing every key
// reads as the default.
#include "record_probe.h"
#include "records/web/base_transaction_response.h"
#include "records/web/begin_high_low_game_request.h"
#include "records/web/buy_item_request.h"
#include "records/web/buy_item_response.h"
#include "records/web/buy_korvel_pass_offer_request.h"
#include "records/web/buy_korvel_pass_offer_response.h"
#include "records/web/buy_offer_request.h"
#include "records/web/buy_offer_response.h"
#include "records/web/buy_rank_request.h"
#include "records/web/calendar_collect_response.h"
#include "records/web/calendar_reward_data.h"
#include "records/web/calendar_reward_response.h"
#include "records/web/challenge_complete_response.h"
#include "records/web/challenge_progress.h"
#include "records/web/challenge_reward_data.h"
#include "records/web/challenge_reward_response.h"
#include "records/web/challenge_step_result_request.h"
#include "records/web/charge_amount_request.h"
#include "records/web/charge_amount_response.h"
#include "records/web/chat_message_request.h"
#include "records/web/chat_message_response.h"
#include "records/web/chest_item_data.h"
#include "records/web/chest_reward_response.h"
#include "records/web/claim_objective_reward_request.h"
#include "records/web/claim_objective_reward_response.h"
#include "records/web/collect_mail_box_reward_request.h"
#include "records/web/collect_mail_box_reward_response.h"
#include "records/web/continue_tournament_request.h"
#include "records/web/continue_tournament_response.h"
#include "records/web/delete_mail_box_item_request.h"
#include "records/web/duel_request_from_user.h"
#include "records/web/duel_request_to_user.h"
#include "records/web/duel_response.h"
#include "records/web/duel_response_request.h"
#include "records/web/equip_item_request.h"
#include "records/web/equip_item_response.h"
#include "records/web/friend_state_update_data.h"
#include "records/web/friends_ranking_data.h"
#include "records/web/get_chest_info_response.h"
#include "records/web/get_player_details_request.h"
#include "records/web/get_player_objectives_response.h"
#include "records/web/get_shop_data_request.h"
#include "records/web/get_shop_data_response.h"
#include "records/web/get_user_item_data_request.h"
#include "records/web/get_user_item_data_response.h"
#include "records/web/get_user_mail_box_items_response.h"
#include "records/web/high_low_data.h"
#include "records/web/high_low_game_response.h"
#include "records/web/high_low_packet_data.h"
#include "records/web/high_low_packet_step_data.h"
#include "records/web/invite_request_data.h"
#include "records/web/item_buy_data.h"
#include "records/web/item_data.h"
#include "records/web/item_detail_data.h"
#include "records/web/item_offer_data.h"
#include "records/web/item_type_data.h"
#include "records/web/korvel_relation_data.h"
#include "records/web/korvel_relation_request.h"
#include "records/web/korvel_relation_response.h"
#include "records/web/last_played_data.h"
#include "records/web/leaderboard_data.h"
#include "records/web/leaderboard_request.h"
#include "records/web/leaderboard_response.h"
#include "records/web/lucky_spin_data.h"
#include "records/web/lucky_spin_item_data.h"
#include "records/web/lucky_spin_pack_data.h"
#include "records/web/lucky_spin_request.h"
#include "records/web/lucky_spin_response.h"
#include "records/web/mini_games_data.h"
#include "records/web/news_item_data.h"
#include "records/web/news_request.h"
#include "records/web/news_response.h"
#include "records/web/offer_data.h"
#include "records/web/offer_reward.h"
#include "records/web/play_high_low_game_request.h"
#include "records/web/player_detail_data.h"
#include "records/web/player_objective_data.h"
#include "records/web/player_statistics.h"
#include "records/web/player_statistics_request.h"
#include "records/web/player_statistics_response.h"
#include "records/web/progress_in_game_objective_request.h"
#include "records/web/purchasable_item_data.h"
#include "records/web/purchase_rank_response.h"
#include "records/web/quit_tier_request.h"
#include "records/web/quit_tier_response.h"
#include "records/web/rank_up_data.h"
#include "records/web/ranked_champions_data.h"
#include "records/web/received_chat_message_data.h"
#include "records/web/renew_high_low_game_request.h"
#include "records/web/reward_data.h"
#include "records/web/reward_request.h"
#include "records/web/reward_response.h"
#include "records/web/season_data.h"
#include "records/web/season_reward_data.h"
#include "records/web/season_rewards.h"
#include "records/web/shop_item_data.h"
#include "records/web/skip_round_request.h"
#include "records/web/skip_round_response.h"
#include "records/web/tournament_entry_request.h"
#include "records/web/tournament_entry_response.h"
#include "records/web/trophy_item_data.h"
#include "records/web/update_auto_recharge_data.h"
#include "records/web/update_auto_recharge_request.h"
#include "records/web/update_offer_seen_data_request.h"
#include "records/web/update_provider_korvel_relation_request.h"
#include "records/web/user_mail_box_item_data.h"
#include "records/web/user_season_progress_data.h"
#include "records/web/user_tournament_progress_data.h"
#include "records/web/user_video_ads_data.h"
#include "records/web/video_ad_data.h"
#include "records/web/video_ad_recharge_info_request.h"
#include "records/web/video_ad_recharge_info_response.h"
#include "records/web/video_ad_request.h"
#include "records/web/video_ad_response.h"
#include "records/web/video_ads_data.h"

#include <gtest/gtest.h>

namespace {

using QuendraTest::Probe;

// One row of the golden table. It is an aggregate filled by position, so the order of these four
// fields must match the order in every row of kCases. Filled and Default have the same type, so
// swapping them in a row still compiles and only shows up when the tests run. The texts are
// pointers to string literals, which live as long as the program, so a row owns no text and needs
// no cleanup. A new field is best added at the end, because one put in the middle shifts the
// values of all existing rows.
struct GoldenCase {
    // Printed when a check fails, and used for nothing else. The record under test is chosen by
    // the template argument of Probe in the same row, so a wrong name here would not fail a test
    // but would send the reader of a failure to the wrong record. It leaves out the namespace:
    // GetUserItemDataRequest is in QuendraService::Request and GetPlayerDetailsRequest in
    // Quendra::UI, while the other rows take theirs straight from QuendraService.
    const char* Name;
    // Hides the record's C++ type behind one common type, which is what lets a single array and
    // three plain loops cover records that share no base class. The tests use it in three ways:
    // RoundTrip takes a text and gives back the rewritten one, while WriteDefault and
    // ReadEmptyObject take no input and give a text to compare with Default.
    QuendraTest::RecordProbe Record;
    // Serves as both the input and the expected output, so it has to be spelled exactly as the
    // writer spells it: no spaces, keys in the writer's order, dates with seven fractional digits,
    // as in 2024-05-12T12:30:00.0000000Z. Bools are true here, since a lost one would come back as
    // false and show. Neighbouring numbers and texts differ, as in Power 70008, Spin 70009, Helper
    // 70010 of ItemData, so a value that lands in the wrong member changes the text. Fractions
    // such as 570.25 and 1064.5 are exact in binary and come back without rounding digits.
    const char* Filled;
    // Expected by two tests: the one that writes an untouched record and the one that reads an
    // object without keys. It is not simply zero everywhere. BuyItemRequest starts with
    // TransactionOrigin 1 while BuyOfferRequest starts with 0, and HighLowPacketStepData starts
    // with a whole empty ItemDetailData object while ChallengeRewardData has null under the same
    // key. Lists differ too: Items is null in ShopItemData but [] in LuckySpinPackData. Changing
    // an initial value in a record therefore means changing this text as well.
    const char* Default;
};

// One row per record type, shared by the three tests below; the rows do not depend on each other's
// order. Records nest, so a change to a widely used one reaches many rows: a new member in
// ItemData alters its own row and also every Filled text that spells out an item, such as those of
// ShopItemData, EquipItemRequest and SeasonRewards. Numbers like 5000000201 in OfferReward exceed
// the 32-bit maximum of 2147483647, so narrowing such a member breaks its row. The table is
// initialised before the tests use it, so Probe's Get() cannot depend on anything a test sets up.
const GoldenCase kCases[] = {
    {"ItemTypeData", Probe<QuendraService::ItemTypeData>::Get(),
     R"json({"ShopItemType":1,"ItemValue":70002,"ItemDuration":70003})json",
     R"json({"ShopItemType":0,"ItemValue":0,"ItemDuration":0})json"},
    {"ItemData", Probe<QuendraService::ItemData>::Get(),
     R"json({"ItemId":"00000004-0000-4000-8000-000000000004","ItemClass":7,"Name":"t6","Description":"t7","Power":70008,"Spin":70009,"Helper":70010,"Time":70011,"XPBoost":70012,"ImageName":"t13","ItemType":{"ShopItemType":0,"ItemValue":70016,"ItemDuration":70017},"ItemRarity":0})json",
     R"json({"ItemId":"00000000-0000-0000-0000-000000000000","ItemClass":0,"Name":"","Description":"","Power":0,"Spin":0,"Helper":0,"Time":0,"XPBoost":0,"ImageName":"","ItemType":null,"ItemRarity":0})json"},
    {"ItemDetailData", Probe<QuendraService::ItemDetailData>::Get(),
     R"json({"ItemData":{"ItemId":"00000014-0000-4000-8000-000000000014","ItemClass":7,"Name":"t22","Description":"t23","Power":70024,"Spin":70025,"Helper":70026,"Time":70027,"XPBoost":70028,"ImageName":"t29","ItemType":{"ShopItemType":1,"ItemValue":70032,"ItemDuration":70033},"ItemRarity":4},"TrophyItemData":{"Name":"t36","Description":"t37","LastGivenDate":"2024-05-12T12:30:00.0000000Z","EarnedCount":70040,"EarnDescription":"t41","TrophyType":28},"ChipAmount":70043,"GoldAmount":70044,"StarAmount":345,"XPAmount":70046})json",
     R"json({"ItemData":null,"TrophyItemData":null,"ChipAmount":0,"GoldAmount":0,"StarAmount":0,"XPAmount":0})json"},
    {"PurchasableItemData", Probe<QuendraService::PurchasableItemData>::Get(),
     R"json({"ItemData":{"ItemId":"00000030-0000-4000-8000-000000000030","ItemClass":2,"Name":"t50","Description":"t51","Power":70052,"Spin":70053,"Helper":70054,"Time":70055,"XPBoost":70056,"ImageName":"t57","ItemType":{"ShopItemType":6,"ItemValue":70060,"ItemDuration":70061},"ItemRarity":2},"ItemType":{"ShopItemType":6,"ItemValue":70065,"ItemDuration":70066},"ChipPrice":70067,"GoldPrice":70068,"IsNewOnShop":true,"Owned":true,"ExpirationDate":"2024-05-17T12:30:00.0000000Z","IsAutoRecharge":true,"CurrentAmount":70075,"IsRecharge":true})json",
     R"json({"ItemData":null,"ItemType":null,"ChipPrice":0,"GoldPrice":0,"IsNewOnShop":false,"Owned":false,"ExpirationDate":null,"IsAutoRecharge":null,"CurrentAmount":0,"IsRecharge":false})json"},
    {"OfferData", Probe<QuendraService::OfferData>::Get(),
     R"json({"Description":"t77","PriceType":1,"Price":70081,"OfferId":"t82","LastOfferState":3,"EndTime":"2024-05-02T12:30:00.0000000Z","ImageName":"t86","DiscountRate":70087,"OfferRewards":[{"ItemData":{"ItemId":"0000005b-0000-4000-8000-00000000005b","ItemClass":5,"Name":"t93","Description":"t94","Power":70095,"Spin":70096,"Helper":70097,"Time":70098,"XPBoost":70099,"ImageName":"t100","ItemType":null,"ItemRarity":0},"TrophyItemData":{"Name":"t104","Description":"t105","LastGivenDate":"2024-05-24T12:30:00.0000000Z","EarnedCount":70108,"EarnDescription":"t109","TrophyType":21},"ChipAmount":70111,"GoldAmount":70112,"StarAmount":413,"XPAmount":70114}],"OfferType":3,"Priority":70116,"DisplayType":1,"PayingUserOffer":true,"Name":"t120","SubDescription":"t121"})json", R"json({"Description":"","PriceType":null,"Price":null,"OfferId":"","LastOfferState":0,"EndTime":null,"ImageName":"","DiscountRate":0,"OfferRewards":null,"OfferType":0,"Priority":0,"DisplayType":0,"PayingUserOffer":null,"Name":"","SubDescription":""})json"},
    {"ShopItemData", Probe<QuendraService::ShopItemData>::Get(),
     R"json({"ShopCategoryType":11,"Items":[{"ItemId":"0000007d-0000-4000-8000-00000000007d","ItemClass":8,"Name":"t127","Description":"t128","Power":70129,"Spin":70130,"Helper":70131,"Time":70132,"XPBoost":70133,"ImageName":"t134","ItemType":{"ShopItemType":1,"ItemValue":70137,"ItemDuration":70138},"ItemRarity":1}]})json",
     R"json({"ShopCategoryType":0,"Items":null})json"},
    {"ItemOfferData", Probe<QuendraService::ItemOfferData>::Get(),
     R"json({"Description":"t140","PriceType":1,"Price":70144,"OfferId":"t145","LastOfferState":2,"EndTime":"2024-05-09T12:30:00.0000000Z","ImageName":"t149","DiscountRate":70150,"OfferRewards":[{"ItemData":{"ItemId":"0000009a-0000-4000-8000-00000000009a","ItemClass":4,"Name":"t156","Description":"t157","Power":70158,"Spin":70159,"Helper":70160,"Time":70161,"XPBoost":70162,"ImageName":"t163","ItemType":null,"ItemRarity":3},"TrophyItemData":{"Name":"t167","Description":"t168","LastGivenDate":"2024-05-03T12:30:00.0000000Z","EarnedCount":70171,"EarnDescription":"t172","TrophyType":6},"ChipAmount":70174,"GoldAmount":70175,"StarAmount":476,"XPAmount":70177}],"OfferType":3,"Priority":70179,"DisplayType":0,"PayingUserOffer":true,"Name":"t183","SubDescription":"t184","ShopItemData":{"ShopCategoryType":10,"Items":[{"ItemId":"000000bd-0000-4000-8000-0000000000bd","ItemClass":8,"Name":"t191","Description":"t192","Power":70193,"Spin":70194,"Helper":70195,"Time":70196,"XPBoost":70197,"ImageName":"t198","ItemType":null,"ItemRarity":2}]}})json",
     R"json({"Description":"","PriceType":null,"Price":null,"OfferId":"","LastOfferState":0,"EndTime":null,"ImageName":"","DiscountRate":0,"OfferRewards":null,"OfferType":0,"Priority":0,"DisplayType":0,"PayingUserOffer":null,"Name":"","SubDescription":"","ShopItemData":null})json"},
    {"OfferReward", Probe<QuendraService::OfferReward>::Get(),
     R"json({"ChipAmount":5000000201,"GoldAmount":5000000202,"Items":[{"ItemId":"000000cd-0000-4000-8000-0000000000cd","ItemClass":8,"Name":"t207","Description":"t208","Power":70209,"Spin":70210,"Helper":70211,"Time":70212,"XPBoost":70213,"ImageName":"t214","ItemType":{"ShopItemType":1,"ItemValue":70217,"ItemDuration":70218},"ItemRarity":3}]})json",
     R"json({"ChipAmount":0,"GoldAmount":0,"Items":null})json"},
    {"BaseTransactionResponse", Probe<QuendraService::BaseTransactionResponse>::Get(),
     R"json({"FinalChips":70220,"FinalGolds":70221,"FinalStars":522})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0})json"},
    {"ItemBuyData", Probe<QuendraService::ItemBuyData>::Get(),
     R"json({"ItemId":"000000df-0000-4000-8000-0000000000df","Name":"t224","Description":"t225","ExpireTime":"2024-05-04T12:30:00.0000000Z","Equipped":true,"Extended":true,"Amount":70231,"ItemClassType":1,"MaxAmount":70234,"AutoCharge":2})json",
     R"json({"ItemId":"00000000-0000-0000-0000-000000000000","Name":"","Description":"","ExpireTime":null,"Equipped":false,"Extended":false,"Amount":null,"ItemClassType":0,"MaxAmount":null,"AutoCharge":null})json"},
    {"BuyItemRequest", Probe<QuendraService::BuyItemRequest>::Get(),
     R"json({"ItemId":"000000ed-0000-4000-8000-0000000000ed","ItemTypeData":{"ShopItemType":6,"ItemValue":70240,"ItemDuration":70241},"PriceType":2,"TransactionOrigin":11})json",
     R"json({"ItemId":"00000000-0000-0000-0000-000000000000","ItemTypeData":null,"PriceType":0,"TransactionOrigin":1})json"},
    {"BuyItemResponse", Probe<QuendraService::BuyItemResponse>::Get(),
     R"json({"FinalChips":70244,"FinalGolds":70245,"FinalStars":546,"BuyData":[{"ItemId":"000000f9-0000-4000-8000-0000000000f9","Name":"t250","Description":"t251","ExpireTime":"2024-05-02T12:30:00.0000000Z","Equipped":true,"Extended":true,"Amount":70257,"ItemClassType":3,"MaxAmount":70260,"AutoCharge":1}],"ItemId":"00000107-0000-4000-8000-000000000107","PriceType":0,"Price":70265,"TransactionId":"t266"})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"BuyData":null,"ItemId":"00000000-0000-0000-0000-000000000000","PriceType":0,"Price":0,"TransactionId":""})json"},
    {"BuyOfferRequest", Probe<QuendraService::BuyOfferRequest>::Get(),
     R"json({"OfferId":"t267","TransactionOrigin":4})json", R"json({"OfferId":"","TransactionOrigin":0})json"},
    {"BuyOfferResponse", Probe<QuendraService::BuyOfferResponse>::Get(),
     R"json({"FinalChips":70269,"FinalGolds":70270,"FinalStars":571,"Name":"t272","Description":"t273"})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"Name":"","Description":""})json"},
    {"EquipItemRequest", Probe<QuendraService::EquipItemRequest>::Get(),
     R"json({"ItemData":{"ItemId":"00000113-0000-4000-8000-000000000113","ItemClass":5,"Name":"t277","Description":"t278","Power":70279,"Spin":70280,"Helper":70281,"Time":70282,"XPBoost":70283,"ImageName":"t284","ItemType":{"ShopItemType":1,"ItemValue":70287,"ItemDuration":70288},"ItemRarity":1},"Equip":true})json",
     R"json({"ItemData":null,"Equip":false})json"},
    {"EquipItemResponse", Probe<QuendraService::EquipItemResponse>::Get(),
     R"json({"ItemData":{"ItemId":"00000124-0000-4000-8000-000000000124","ItemClass":7,"Name":"t294","Description":"t295","Power":70296,"Spin":70297,"Helper":70298,"Time":70299,"XPBoost":70300,"ImageName":"t301","ItemType":{"ShopItemType":5,"ItemValue":70304,"ItemDuration":70305},"ItemRarity":0},"IsEquipped":true})json",
     R"json({"ItemData":null,"IsEquipped":false})json"},
    {"GetUserItemDataRequest", Probe<QuendraService::Request::GetUserItemDataRequest>::Get(),
     R"json({"ItemClassTypeList":[7]})json", R"json({"ItemClassTypeList":null})json"},
    {"GetUserItemDataResponse", Probe<QuendraService::GetUserItemDataResponse>::Get(),
     R"json({"UserItems":[{"ItemData":{"ItemId":"00000139-0000-4000-8000-000000000139","ItemClass":3,"Name":"t315","Description":"t316","Power":70317,"Spin":70318,"Helper":70319,"Time":70320,"XPBoost":70321,"ImageName":"t322","ItemType":null,"ItemRarity":0},"ItemType":{"ShopItemType":1,"ItemValue":70327,"ItemDuration":70328},"ChipPrice":70329,"GoldPrice":70330,"IsNewOnShop":true,"Owned":true,"ExpirationDate":"2024-05-27T12:30:00.0000000Z","IsAutoRecharge":true,"CurrentAmount":70337,"IsRecharge":true}]})json", R"json({"UserItems":null})json"},
    {"UpdateOfferSeenDataRequest", Probe<QuendraService::UpdateOfferSeenDataRequest>::Get(),
     R"json({"OfferId":"t339","LastOfferState":0})json", R"json({"OfferId":"","LastOfferState":0})json"},
    {"GetShopDataRequest", Probe<QuendraService::GetShopDataRequest>::Get(),
     R"json({"ShopCategoryType":10,"ItemClassTypeList":[9]})json",
     R"json({"ShopCategoryType":0,"ItemClassTypeList":null})json"},
    {"GetShopDataResponse", Probe<QuendraService::GetShopDataResponse>::Get(),
     R"json({"PurchasableItemDataList":[{"ItemData":{"ItemId":"0000015b-0000-4000-8000-00000000015b","ItemClass":5,"Name":"t349","Description":"t350","Power":70351,"Spin":70352,"Helper":70353,"Time":70354,"XPBoost":70355,"ImageName":"t356","ItemType":null,"ItemRarity":4},"ItemType":{"ShopItemType":0,"ItemValue":70361,"ItemDuration":70362},"ChipPrice":70363,"GoldPrice":70364,"IsNewOnShop":true,"Owned":true,"ExpirationDate":"2024-05-05T12:30:00.0000000Z","IsAutoRecharge":true,"CurrentAmount":70371,"IsRecharge":true}]})json",
     R"json({"PurchasableItemDataList":[]})json"},
    {"ChestItemData", Probe<QuendraService::ChestItemData>::Get(),
     R"json({"ItemDetails":[{"ItemData":{"ItemId":"00000178-0000-4000-8000-000000000178","ItemClass":2,"Name":"t378","Description":"t379","Power":70380,"Spin":70381,"Helper":70382,"Time":70383,"XPBoost":70384,"ImageName":"t385","ItemType":null,"ItemRarity":3},"TrophyItemData":{"Name":"t389","Description":"t390","LastGivenDate":"2024-05-01T12:30:00.0000000Z","EarnedCount":70393,"EarnDescription":"t394","TrophyType":12},"ChipAmount":70396,"GoldAmount":70397,"StarAmount":698,"XPAmount":70399}],"ViewIndex":70400})json",
     R"json({"ItemDetails":null,"ViewIndex":0})json"},
    {"GetChestInfoResponse", Probe<QuendraService::GetChestInfoResponse>::Get(),
     R"json({"ChestItemList":[{"ItemDetails":[{"ItemData":null,"TrophyItemData":null,"ChipAmount":70407,"GoldAmount":70408,"StarAmount":709,"XPAmount":70410}],"ViewIndex":70411}],"AvailableForSale":true})json",
     R"json({"ChestItemList":null,"AvailableForSale":false})json"},
    {"ChestRewardResponse", Probe<QuendraService::ChestRewardResponse>::Get(),
     R"json({"FinalChips":70413,"FinalGolds":70414,"FinalStars":715,"ItemDetailData":[{"ItemData":{"ItemId":"000001a3-0000-4000-8000-0000000001a3","ItemClass":5,"Name":"t421","Description":"t422","Power":70423,"Spin":70424,"Helper":70425,"Time":70426,"XPBoost":70427,"ImageName":"t428","ItemType":null,"ItemRarity":4},"TrophyItemData":{"Name":"t432","Description":"t433","LastGivenDate":"2024-05-16T12:30:00.0000000Z","EarnedCount":70436,"EarnDescription":"t437","TrophyType":7},"ChipAmount":70439,"GoldAmount":70440,"StarAmount":741,"XPAmount":70442}],"RemainderItem":70443})json", R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"ItemDetailData":null,"RemainderItem":0})json"},
    {"RewardResponse", Probe<QuendraService::RewardResponse>::Get(),
     R"json({"FinalChips":70444,"FinalGolds":70445,"FinalStars":746,"RewardDetailData":{"ItemData":{"ItemId":"000001c1-0000-4000-8000-0000000001c1","ItemClass":3,"Name":"t451","Description":"t452","Power":70453,"Spin":70454,"Helper":70455,"Time":70456,"XPBoost":70457,"ImageName":"t458","ItemType":null,"ItemRarity":4},"TrophyItemData":{"Name":"t462","Description":"t463","LastGivenDate":"2024-05-18T12:30:00.0000000Z","EarnedCount":70466,"EarnDescription":"t467","TrophyType":13},"ChipAmount":70469,"GoldAmount":70470,"StarAmount":771,"XPAmount":70472}})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"RewardDetailData":null})json"},
    {"RewardRequest", Probe<QuendraService::RewardRequest>::Get(), R"json({"RewardId":"t473"})json",
     R"json({"RewardId":""})json"},
    {"RewardData", Probe<QuendraService::RewardData>::Get(),
     R"json({"RewardType":0,"RewardAmount":70475,"Rank":70476})json",
     R"json({"RewardType":0,"RewardAmount":0,"Rank":0})json"},
    {"ChargeAmountRequest", Probe<QuendraService::ChargeAmountRequest>::Get(),
     R"json({"P1SpentItemCharges":{"000001dd-0000-4000-8000-0000000001dd":70478},"P2SpentItemCharges":{"000001df-0000-4000-8000-0000000001df":70480},"P1Id":"t481","P2Id":"t482"})json",
     R"json({"P1SpentItemCharges":null,"P2SpentItemCharges":null,"P1Id":"","P2Id":""})json"},
    {"ChargeAmountResponse", Probe<QuendraService::ChargeAmountResponse>::Get(),
     R"json({"FinalChips":70483,"FinalGolds":70484,"FinalStars":785,"P1ChargeFailedItems":["000001e7-0000-4000-8000-0000000001e7"],"P1AutoRechargedItems":[{"Id":"000001ea-0000-4000-8000-0000000001ea","Description":"t491","RechargeType":0,"RechargeAmount":70493}],"P2ChargeFailedItems":["000001ef-0000-4000-8000-0000000001ef"],"P2AutoRechargedItems":[{"Id":"000001f2-0000-4000-8000-0000000001f2","Description":"t499","RechargeType":2,"RechargeAmount":70501}]})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"P1ChargeFailedItems":null,"P1AutoRechargedItems":null,"P2ChargeFailedItems":null,"P2AutoRechargedItems":null})json"},
    {"UpdateAutoRechargeData", Probe<QuendraService::UpdateAutoRechargeData>::Get(),
     R"json({"ItemId":"000001f6-0000-4000-8000-0000000001f6","IsAutoRecharge":0})json",
     R"json({"ItemId":"00000000-0000-0000-0000-000000000000","IsAutoRecharge":null})json"},
    {"UpdateAutoRechargeRequest", Probe<QuendraService::UpdateAutoRechargeRequest>::Get(),
     R"json({"UpdateAutoRechargeList":[{"ItemId":"000001fb-0000-4000-8000-0000000001fb","IsAutoRecharge":2}]})json",
     R"json({"UpdateAutoRechargeList":null})json"},
    {"CalendarRewardData", Probe<QuendraService::CalendarRewardData>::Get(),
     R"json({"ItemDetailData":[{"ItemData":{"ItemId":"00000201-0000-4000-8000-000000000201","ItemClass":3,"Name":"t515","Description":"t516","Power":70517,"Spin":70518,"Helper":70519,"Time":70520,"XPBoost":70521,"ImageName":"t522","ItemType":null,"ItemRarity":2},"TrophyItemData":{"Name":"t526","Description":"t527","LastGivenDate":"2024-05-26T12:30:00.0000000Z","EarnedCount":70530,"EarnDescription":"t531","TrophyType":5},"ChipAmount":70533,"GoldAmount":70534,"StarAmount":835,"XPAmount":70536}],"Index":70537})json", R"json({"ItemDetailData":[],"Index":0})json"},
    {"CalendarRewardResponse", Probe<QuendraService::CalendarRewardResponse>::Get(),
     R"json({"CalendarItemPerDays":[{"ItemDetailData":[{"ItemData":null,"TrophyItemData":null,"ChipAmount":70544,"GoldAmount":70545,"StarAmount":846,"XPAmount":70547}],"Index":70548}],"DayStreak":151,"RemainingTime":"00:02:03"})json",
     R"json({"CalendarItemPerDays":null,"DayStreak":null,"RemainingTime":null})json"},
    {"CalendarCollectResponse", Probe<QuendraService::CalendarCollectResponse>::Get(),
     R"json({"CalendarRewardItemData":{"ItemDetailData":[{"ItemData":null,"TrophyItemData":null,"ChipAmount":70558,"GoldAmount":70559,"StarAmount":860,"XPAmount":70561}],"Index":70562},"StreakIndex":164,"RemainingTime":"12:02:03","FinalChips":5000000565,"FinalGold":5000000566})json",
     R"json({"CalendarRewardItemData":null,"StreakIndex":0,"RemainingTime":"00:00:00","FinalChips":0,"FinalGold":0})json"},
    {"VideoAdData", Probe<QuendraService::VideoAdData>::Get(),
     R"json({"Type":7,"DailyLimit":70568,"Cooldown":70569,"Value":570.25})json",
     R"json({"Type":0,"DailyLimit":0,"Cooldown":0,"Value":0.0})json"},
    {"VideoAdsData", Probe<QuendraService::VideoAdsData>::Get(),
     R"json({"VideoAds":[{"Type":3,"DailyLimit":70574,"Cooldown":70575,"Value":576.25}]})json",
     R"json({"VideoAds":[]})json"},
    {"UserVideoAdsData", Probe<QuendraService::UserVideoAdsData>::Get(),
     R"json({"AdType":7,"VideoAdLimitType":0,"CountRemaining":70579,"CoolsDownAt":"2024-05-21T12:30:00.0000000Z"})json",
     R"json({"AdType":0,"VideoAdLimitType":0,"CountRemaining":0,"CoolsDownAt":"0001-01-01T00:00:00.0000000"})json"},
    {"VideoAdRequest", Probe<QuendraService::VideoAdRequest>::Get(),
     R"json({"Type":1,"ItemId":"00000247-0000-4000-8000-000000000247"})json", R"json({"Type":0,"ItemId":null})json"},
    {"VideoAdResponse", Probe<QuendraService::VideoAdResponse>::Get(),
     R"json({"FinalChips":70584,"FinalGolds":70585,"FinalStars":886,"Type":7,"UserVideoAdsData":[{"AdType":0,"VideoAdLimitType":1,"CountRemaining":70592,"CoolsDownAt":"2024-05-06T12:30:00.0000000Z"}]})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"Type":0,"UserVideoAdsData":null})json"},
    {"VideoAdRechargeInfoRequest", Probe<QuendraService::VideoAdRechargeInfoRequest>::Get(),
     R"json({"ItemIds":["00000253-0000-4000-8000-000000000253"]})json", R"json({"ItemIds":null})json"},
    {"VideoAdRechargeInfoResponse", Probe<QuendraService::VideoAdRechargeInfoResponse>::Get(),
     R"json({"RechargeAmounts":{"00000254-0000-4000-8000-000000000254":70597}})json",
     R"json({"RechargeAmounts":{}})json"},
    {"TrophyItemData", Probe<QuendraService::TrophyItemData>::Get(),
     R"json({"Name":"t598","Description":"t599","LastGivenDate":"2024-05-14T12:30:00.0000000Z","EarnedCount":70602,"EarnDescription":"t603","TrophyType":5})json",
     R"json({"Name":"","Description":"","LastGivenDate":null,"EarnedCount":0,"EarnDescription":"","TrophyType":0})json"},
    {"SeasonData", Probe<QuendraService::SeasonData>::Get(),
     R"json({"Name":"t605","DailyMaxFreePassStarCount":906,"DailyMaxKorvelPassStarCount":907,"MaxSeasonLevel":908,"StartDate":"2024-05-22T12:30:00.0000000Z","SeasonLengthAsDays":910,"SeasonIndex":911,"FreePassObjectiveCount":912,"KorvelPassObjectiveCount":913})json",
     R"json({"Name":"","DailyMaxFreePassStarCount":0,"DailyMaxKorvelPassStarCount":0,"MaxSeasonLevel":0,"StartDate":"0001-01-01T00:00:00.0000000","SeasonLengthAsDays":0,"SeasonIndex":0,"FreePassObjectiveCount":0,"KorvelPassObjectiveCount":0})json"},
    {"SeasonRewardData", Probe<QuendraService::SeasonRewardData>::Get(),
     R"json({"RewardedItem":{"ItemData":{"ItemId":"00000268-0000-4000-8000-000000000268","ItemClass":2,"Name":"t618","Description":"t619","Power":70620,"Spin":70621,"Helper":70622,"Time":70623,"XPBoost":70624,"ImageName":"t625","ItemType":null,"ItemRarity":3},"TrophyItemData":{"Name":"t629","Description":"t630","LastGivenDate":"2024-05-17T12:30:00.0000000Z","EarnedCount":70633,"EarnDescription":"t634","TrophyType":12},"ChipAmount":70636,"GoldAmount":70637,"StarAmount":938,"XPAmount":70639},"RequiredRank":940,"IsKorvelPassReward":true,"RewardId":"t642"})json",
     R"json({"RewardedItem":null,"RequiredRank":0,"IsKorvelPassReward":false,"RewardId":""})json"},
    {"SeasonRewards", Probe<QuendraService::SeasonRewards>::Get(),
     R"json({"FreePassRewards":[{"RewardedItem":{"ItemData":null,"TrophyItemData":null,"ChipAmount":70648,"GoldAmount":70649,"StarAmount":950,"XPAmount":70651},"RequiredRank":952,"IsKorvelPassReward":true,"RewardId":"t654"}],"KorvelPassRewards":[{"RewardedItem":{"ItemData":null,"TrophyItemData":null,"ChipAmount":70660,"GoldAmount":70661,"StarAmount":962,"XPAmount":70663},"RequiredRank":964,"IsKorvelPassReward":true,"RewardId":"t666"}],"PlusFreePassInterval":967,"PlusKorvelPassInterval":968,"PlusTrophyInterval":969,"PlusFreePassReward":{"ItemData":{"ItemId":"000002a0-0000-4000-8000-0000000002a0","ItemClass":2,"Name":"t674","Description":"t675","Power":70676,"Spin":70677,"Helper":70678,"Time":70679,"XPBoost":70680,"ImageName":"t681","ItemType":null,"ItemRarity":5},"TrophyItemData":{"Name":"t685","Description":"t686","LastGivenDate":"2024-05-17T12:30:00.0000000Z","EarnedCount":70689,"EarnDescription":"t690","TrophyType":29},"ChipAmount":70692,"GoldAmount":70693,"StarAmount":994,"XPAmount":70695},"PlusKorvelPassReward":{"ItemData":{"ItemId":"000002ba-0000-4000-8000-0000000002ba","ItemClass":4,"Name":"t700","Description":"t701","Power":70702,"Spin":70703,"Helper":70704,"Time":70705,"XPBoost":70706,"ImageName":"t707","ItemType":null,"ItemRarity":1},"TrophyItemData":{"Name":"t711","Description":"t712","LastGivenDate":"2024-05-15T12:30:00.0000000Z","EarnedCount":70715,"EarnDescription":"t716","TrophyType":31},"ChipAmount":70718,"GoldAmount":70719,"StarAmount":1020,"XPAmount":70721},"PlusTrophyReward":{"Name":"t723","Description":"t724","LastGivenDate":"2024-05-27T12:30:00.0000000Z","EarnedCount":70727,"EarnDescription":"t728","TrophyType":10}})json",
     R"json({"FreePassRewards":null,"KorvelPassRewards":null,"PlusFreePassInterval":0,"PlusKorvelPassInterval":0,"PlusTrophyInterval":0,"PlusFreePassReward":null,"PlusKorvelPassReward":null,"PlusTrophyReward":null})json"},
    {"UserSeasonProgressData", Probe<QuendraService::UserSeasonProgressData>::Get(),
     R"json({"TotalStarsGained":1030,"IsKorvelPassPlayer":true,"IsNewSeasonUser":true,"IsObjectiveReplacedThisDay":true,"IsUserHaveFreeRankForNewSeason":true})json",
     R"json({"TotalStarsGained":0,"IsKorvelPassPlayer":false,"IsNewSeasonUser":false,"IsObjectiveReplacedThisDay":false,"IsUserHaveFreeRankForNewSeason":false})json"},
    {"RankUpData", Probe<QuendraService::RankUpData>::Get(), R"json({"OldRank":70735,"NewRank":70736})json",
     R"json({"OldRank":0,"NewRank":0})json"},
    {"BuyRankRequest", Probe<QuendraService::BuyRankRequest>::Get(), R"json({"Amount":1037})json",
     R"json({"Amount":0})json"},
    {"PurchaseRankResponse", Probe<QuendraService::PurchaseRankResponse>::Get(),
     R"json({"FinalChips":70738,"FinalGolds":70739,"FinalStars":1040})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0})json"},
    {"BuyKorvelPassOfferRequest", Probe<QuendraService::BuyKorvelPassOfferRequest>::Get(),
     R"json({"OfferId":"t741"})json", R"json({"OfferId":""})json"},
    {"BuyKorvelPassOfferResponse", Probe<QuendraService::BuyKorvelPassOfferResponse>::Get(),
     R"json({"FinalChips":70742,"FinalGolds":70743,"FinalStars":1044,"Name":"t745"})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0,"Name":""})json"},
    {"PlayerObjectiveData", Probe<QuendraService::PlayerObjectiveData>::Get(),
     R"json({"Id":"t746","Type":31,"Progress":70748,"ProgressGoal":70749,"State":2,"ExpireDate":"2024-05-24T12:30:00.0000000Z","Description":"t752","RewardValue":70753,"KorvelPassObjectiveType":1,"ImageName":"t755","Difficulty":1})json",
     R"json({"Id":"","Type":0,"Progress":0,"ProgressGoal":0,"State":0,"ExpireDate":"0001-01-01T00:00:00.0000000","Description":"","RewardValue":0,"KorvelPassObjectiveType":0,"ImageName":"","Difficulty":0})json"},
    {"GetPlayerObjectivesResponse", Probe<QuendraService::GetPlayerObjectivesResponse>::Get(),
     R"json({"Objectives":[{"Id":"t759","Type":44,"Progress":70761,"ProgressGoal":70762,"State":3,"ExpireDate":"2024-05-09T12:30:00.0000000Z","Description":"t765","RewardValue":70766,"KorvelPassObjectiveType":2,"ImageName":"t768","Difficulty":2}]})json",
     R"json({"Objectives":null})json"},
    {"ClaimObjectiveRewardRequest", Probe<QuendraService::ClaimObjectiveRewardRequest>::Get(),
     R"json({"UserObjectiveId":"t770"})json", R"json({"UserObjectiveId":""})json"},
    {"ClaimObjectiveRewardResponse", Probe<QuendraService::ClaimObjectiveRewardResponse>::Get(),
     R"json({"FinalChips":70771,"FinalGolds":70772,"FinalStars":1073})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0})json"},
    {"ProgressInGameObjectiveRequest", Probe<QuendraService::ProgressInGameObjectiveRequest>::Get(),
     R"json({"GameType":1,"ObjectiveType":60})json", R"json({"GameType":null,"ObjectiveType":0})json"},
    {"UserTournamentProgressData", Probe<QuendraService::UserTournamentProgressData>::Get(),
     R"json({"GameType":3,"CurrentTierIndex":180,"CurrentRoundIndex":182,"MaxAchievedTierIndex":183})json",
     R"json({"GameType":0,"CurrentTierIndex":null,"CurrentRoundIndex":null,"MaxAchievedTierIndex":0})json"},
    {"TournamentEntryRequest", Probe<QuendraService::TournamentEntryRequest>::Get(),
     R"json({"GameType":3,"TierIndex":185})json", R"json({"GameType":0,"TierIndex":0})json"},
    {"TournamentEntryResponse", Probe<QuendraService::TournamentEntryResponse>::Get(),
     R"json({"SpentChips":70786,"SpentGolds":70788,"UserProgress":{"GameType":4,"CurrentTierIndex":193,"CurrentRoundIndex":195,"MaxAchievedTierIndex":196}})json",
     R"json({"SpentChips":null,"SpentGolds":null,"UserProgress":null})json"},
    {"SkipRoundRequest", Probe<QuendraService::SkipRoundRequest>::Get(), R"json({"GameType":4})json",
     R"json({"GameType":0})json"},
    {"SkipRoundResponse", Probe<QuendraService::SkipRoundResponse>::Get(),
     R"json({"FinalChips":5000000797,"FinalGolds":5000000798,"UserProgress":{"GameType":2,"CurrentTierIndex":3,"CurrentRoundIndex":5,"MaxAchievedTierIndex":6}})json",
     R"json({"FinalChips":0,"FinalGolds":0,"UserProgress":null})json"},
    {"QuitTierRequest", Probe<QuendraService::QuitTierRequest>::Get(), R"json({"GameType":2})json",
     R"json({"GameType":0})json"},
    {"QuitTierResponse", Probe<QuendraService::QuitTierResponse>::Get(),
     R"json({"UserProgress":{"GameType":4,"CurrentTierIndex":11,"CurrentRoundIndex":13,"MaxAchievedTierIndex":14}})json",
     R"json({"UserProgress":null})json"},
    {"ContinueTournamentRequest", Probe<QuendraService::ContinueTournamentRequest>::Get(), R"json({"GameType":4})json",
     R"json({"GameType":0})json"},
    {"ContinueTournamentResponse", Probe<QuendraService::ContinueTournamentResponse>::Get(),
     R"json({"Golds":5000000815,"UserProgress":{"GameType":1,"CurrentTierIndex":20,"CurrentRoundIndex":22,"MaxAchievedTierIndex":23}})json",
     R"json({"Golds":0,"UserProgress":null})json"},
    {"RankedChampionsData", Probe<QuendraService::RankedChampionsData>::Get(),
     R"json({"ImageUrl":"t823","Name":"t824","Surname":"t825","FlagShown":true,"Location":"t827","LastChampionTime":"2024-05-17T12:30:00.0000000Z","FBId":"t829"})json",
     R"json({"ImageUrl":"","Name":"","Surname":"","FlagShown":false,"Location":"","LastChampionTime":"0001-01-01T00:00:00.0000000","FBId":""})json"},
    {"LuckySpinItemData", Probe<QuendraService::LuckySpinItemData>::Get(), R"json({"ItemDetailData":{"ItemData":{"ItemId":"00000340-0000-4000-8000-000000000340","ItemClass":2,"Name":"t834","Description":"t835","Power":70836,"Spin":70837,"Helper":70838,"Time":70839,"XPBoost":70840,"ImageName":"t841","ItemType":null,"ItemRarity":3},"TrophyItemData":{"Name":"t845","Description":"t846","LastGivenDate":"2024-05-09T12:30:00.0000000Z","EarnedCount":70849,"EarnDescription":"t850","TrophyType":12},"ChipAmount":70852,"GoldAmount":70853,"StarAmount":1154,"XPAmount":70855},"ViewIndex":70856,"SpinIndex":70857,"LuckSpinItemId":"0000035a-0000-4000-8000-00000000035a"})json",
     R"json({"ItemDetailData":null,"ViewIndex":0,"SpinIndex":0,"LuckSpinItemId":"00000000-0000-0000-0000-000000000000"})json"},
    {"LuckySpinPackData", Probe<QuendraService::LuckySpinPackData>::Get(),
     R"json({"Items":[{"ItemDetailData":{"ItemData":null,"TrophyItemData":null,"ChipAmount":70864,"GoldAmount":70865,"StarAmount":1166,"XPAmount":70867},"ViewIndex":70868,"SpinIndex":70869,"LuckSpinItemId":"00000366-0000-4000-8000-000000000366"}],"PriceAmount":70871,"PriceType":2,"PackType":0,"Name":"t874","LuckySpinPackId":"0000036b-0000-4000-8000-00000000036b"})json",
     R"json({"Items":[],"PriceAmount":0,"PriceType":0,"PackType":0,"Name":"","LuckySpinPackId":"00000000-0000-0000-0000-000000000000"})json"},
    {"LuckySpinData", Probe<QuendraService::LuckySpinData>::Get(),
     R"json({"LuckySpinPacks":[{"Items":[{"ItemDetailData":null,"ViewIndex":70881,"SpinIndex":70882,"LuckSpinItemId":"00000373-0000-4000-8000-000000000373"}],"PriceAmount":70884,"PriceType":0,"PackType":4,"Name":"t887","LuckySpinPackId":"00000378-0000-4000-8000-000000000378"}]})json",
     R"json({"LuckySpinPacks":[]})json"},
    {"HighLowPacketStepData", Probe<QuendraService::HighLowPacketStepData>::Get(),
     R"json({"Index":70889,"ItemDetailData":{"ItemData":{"ItemId":"0000037c-0000-4000-8000-00000000037c","ItemClass":7,"Name":"t894","Description":"t895","Power":70896,"Spin":70897,"Helper":70898,"Time":70899,"XPBoost":70900,"ImageName":"t901","ItemType":null,"ItemRarity":3},"TrophyItemData":{"Name":"t905","Description":"t906","LastGivenDate":"2024-05-13T12:30:00.0000000Z","EarnedCount":70909,"EarnDescription":"t910","TrophyType":33},"ChipAmount":70912,"GoldAmount":70913,"StarAmount":1214,"XPAmount":70915}})json",
     R"json({"Index":0,"ItemDetailData":{"ItemData":null,"TrophyItemData":null,"ChipAmount":0,"GoldAmount":0,"StarAmount":0,"XPAmount":0}})json"},
    {"HighLowPacketData", Probe<QuendraService::HighLowPacketData>::Get(),
     R"json({"Index":70916,"EntryPriceType":2,"EntryPrice":70918,"RenewPriceType":1,"RenewPrice":70920,"HighLowPacketSteps":[{"Index":70923,"ItemDetailData":{"ItemData":null,"TrophyItemData":null,"ChipAmount":70927,"GoldAmount":70928,"StarAmount":1229,"XPAmount":70930}}]})json",
     R"json({"Index":0,"EntryPriceType":0,"EntryPrice":0,"RenewPriceType":0,"RenewPrice":0,"HighLowPacketSteps":null})json"},
    {"HighLowData", Probe<QuendraService::HighLowData>::Get(),
     R"json({"HighLowPackets":[{"Index":70933,"EntryPriceType":1,"EntryPrice":70935,"RenewPriceType":0,"RenewPrice":70937,"HighLowPacketSteps":[{"Index":70940,"ItemDetailData":null}]}],"CashOutInterval":70942})json",
     R"json({"HighLowPackets":[],"CashOutInterval":0})json"},
    {"MiniGamesData", Probe<QuendraService::MiniGamesData>::Get(),
     R"json({"LuckySpinData":{"LuckySpinPacks":[{"Items":[],"PriceAmount":70948,"PriceType":1,"PackType":5,"Name":"t951","LuckySpinPackId":"000003b8-0000-4000-8000-0000000003b8"}]},"HighLowData":{"HighLowPackets":[{"Index":70956,"EntryPriceType":0,"EntryPrice":70958,"RenewPriceType":2,"RenewPrice":70960,"HighLowPacketSteps":[]}],"CashOutInterval":70963}})json",
     R"json({"LuckySpinData":null,"HighLowData":null})json"},
    {"LuckySpinRequest", Probe<QuendraService::LuckySpinRequest>::Get(),
     R"json({"LuckySpinPackId":"000003c4-0000-4000-8000-0000000003c4","isAdsRequest":true})json",
     R"json({"LuckySpinPackId":"00000000-0000-0000-0000-000000000000","isAdsRequest":false})json"},
    {"LuckySpinResponse", Probe<QuendraService::LuckySpinResponse>::Get(),
     R"json({"FinalGold":70966,"FinalChips":70967,"SpinItemId":"000003c8-0000-4000-8000-0000000003c8"})json",
     R"json({"FinalGold":0,"FinalChips":0,"SpinItemId":"00000000-0000-0000-0000-000000000000"})json"},
    {"BeginHighLowGameRequest", Probe<QuendraService::BeginHighLowGameRequest>::Get(),
     R"json({"PacketIndex":70969,"IsAdsRequest":true})json", R"json({"PacketIndex":0,"IsAdsRequest":false})json"},
    {"PlayHighLowGameRequest", Probe<QuendraService::PlayHighLowGameRequest>::Get(), R"json({"Guess":2})json",
     R"json({"Guess":0})json"},
    {"RenewHighLowGameRequest", Probe<QuendraService::RenewHighLowGameRequest>::Get(),
     R"json({"PacketIndex":70972})json", R"json({"PacketIndex":0})json"},
    {"HighLowGameResponse", Probe<QuendraService::HighLowGameResponse>::Get(),
     R"json({"BallId":70973,"LastCompletedStepIndex":70975,"FinalChips":70976,"FinalGold":70977,"GameState":2})json",
     R"json({"BallId":0,"LastCompletedStepIndex":null,"FinalChips":0,"FinalGold":0,"GameState":0})json"},
    {"ChallengeProgress", Probe<QuendraService::ChallengeProgress>::Get(),
     R"json({"ChallengeItemType":100,"ChallengeStep":70980,"StepScore":182})json",
     R"json({"ChallengeItemType":0,"ChallengeStep":0,"StepScore":0})json"},
    {"ChallengeStepResultRequest", Probe<QuendraService::ChallengeStepResultRequest>::Get(),
     R"json({"ChallengeSet":1,"StepNumber":70983,"ResultDigest":"t984","StepStars":186})json",
     R"json({"ChallengeSet":0,"StepNumber":0,"ResultDigest":"","StepStars":0})json"},
    {"ChallengeCompleteResponse",
     Probe<QuendraService::ChallengeCompleteResponse>::Get(), R"json({"ItemDetailData":[{"ItemData":{"ItemId":"000003dd-0000-4000-8000-0000000003dd","ItemClass":8,"Name":"t991","Description":"t992","Power":70993,"Spin":70994,"Helper":70995,"Time":70996,"XPBoost":70997,"ImageName":"t998","ItemType":null,"ItemRarity":4},"TrophyItemData":{"Name":"t1002","Description":"t1003","LastGivenDate":"2024-05-26T12:30:00.0000000Z","EarnedCount":71006,"EarnDescription":"t1007","TrophyType":0},"ChipAmount":71009,"GoldAmount":71010,"StarAmount":1311,"XPAmount":71012}],"CurrentXp":71013,"PreviousXp":71014})json",
     R"json({"ItemDetailData":null,"CurrentXp":0,"PreviousXp":0})json"},
    {"ChallengeRewardData", Probe<QuendraService::ChallengeRewardData>::Get(),
     R"json({"RequiredStarCount":71015,"ItemDetailData":{"ItemData":{"ItemId":"000003fa-0000-4000-8000-0000000003fa","ItemClass":4,"Name":"t1020","Description":"t1021","Power":71022,"Spin":71023,"Helper":71024,"Time":71025,"XPBoost":71026,"ImageName":"t1027","ItemType":null,"ItemRarity":3},"TrophyItemData":{"Name":"t1031","Description":"t1032","LastGivenDate":"2024-05-27T12:30:00.0000000Z","EarnedCount":71035,"EarnDescription":"t1036","TrophyType":6},"ChipAmount":71038,"GoldAmount":71039,"StarAmount":1340,"XPAmount":71041}})json",
     R"json({"RequiredStarCount":0,"ItemDetailData":null})json"},
    {"ChallengeRewardResponse", Probe<QuendraService::ChallengeRewardResponse>::Get(),
     R"json({"UserStarCount":71042,"ChallengeRewardData":[{"RequiredStarCount":71045,"ItemDetailData":{"ItemData":null,"TrophyItemData":null,"ChipAmount":71049,"GoldAmount":71050,"StarAmount":1351,"XPAmount":71052}}]})json",
     R"json({"UserStarCount":0,"ChallengeRewardData":null})json"},
    {"KorvelRelationData", Probe<QuendraService::KorvelRelationData>::Get(),
     R"json({"UserId":"t1053","UserName":"t1054","DisplayName":"t1055","DivisionName":"t1056","PlayerOnlineState":2,"KorvelRelationType":0,"PushNotifId":"t1059","FacebookId":"t1060","GoogleId":"t1061","AppleId":"t1062","Surname":"t1063","Elo":1064.5,"FlagShown":true,"Location":"t1066","ImageUrl":"t1067","Level":71068})json",
     R"json({"UserId":"","UserName":"","DisplayName":"","DivisionName":"","PlayerOnlineState":0,"KorvelRelationType":0,"PushNotifId":"","FacebookId":"","GoogleId":"","AppleId":"","Surname":"","Elo":0.0,"FlagShown":false,"Location":"","ImageUrl":"","Level":0})json"},
    {"KorvelRelationRequest", Probe<QuendraService::KorvelRelationRequest>::Get(),
     R"json({"RelationUserId":"t1069","RelationStatus":0,"RequestType":1})json",
     R"json({"RelationUserId":"","RelationStatus":0,"RequestType":0})json"},
    {"KorvelRelationResponse", Probe<QuendraService::KorvelRelationResponse>::Get(),
     R"json({"KorvelRelationItems":[{"UserId":"t1074","UserName":"t1075","DisplayName":"t1076","DivisionName":"t1077","PlayerOnlineState":2,"KorvelRelationType":1,"PushNotifId":"t1080","FacebookId":"t1081","GoogleId":"t1082","AppleId":"t1083","Surname":"t1084","Elo":1085.5,"FlagShown":true,"Location":"t1087","ImageUrl":"t1088","Level":71089}]})json",
     R"json({"KorvelRelationItems":[]})json"},
    {"UpdateProviderKorvelRelationRequest", Probe<QuendraService::UpdateProviderKorvelRelationRequest>::Get(),
     R"json({"UserIds":{"Steam":["t1092"]}})json", R"json({"UserIds":{}})json"},
    {"FriendStateUpdateData", Probe<QuendraService::FriendStateUpdateData>::Get(),
     R"json({"UserId":"t1093","CurrentState":3})json", R"json({"UserId":"","CurrentState":0})json"},
    {"FriendsRankingData", Probe<QuendraService::FriendsRankingData>::Get(),
     R"json({"RankingPlayers":[{"UserId":"t1097","Rank":71098,"FacebookId":"t1099","Name":"t1100","Surname":"t1101","Elo":71102,"FlagShown":true,"Location":"t1104","PlayerOnlineState":2,"ImageUrl":"t1106","Trend":1,"DisplayName":"t1109","AppleId":"t1110","UserKorvelPassRank":1411}]})json",
     R"json({"RankingPlayers":null})json"},
    {"ChatMessageRequest", Probe<QuendraService::ChatMessageRequest>::Get(),
     R"json({"PlayerId":"t1112","Message":"t1113"})json", R"json({"PlayerId":"","Message":""})json"},
    {"ChatMessageResponse", Probe<QuendraService::ChatMessageResponse>::Get(),
     R"json({"FriendStateData":{"UserId":"t1115","CurrentState":1}})json", R"json({"FriendStateData":null})json"},
    {"ReceivedChatMessageData", Probe<QuendraService::ReceivedChatMessageData>::Get(),
     R"json({"PlayerId":"t1117","Message":"t1118"})json", R"json({"PlayerId":"","Message":""})json"},
    {"DuelRequestToUser", Probe<QuendraService::DuelRequestToUser>::Get(),
     R"json({"OpponentId":"t1119","GameType":4,"SubVersion":71121,"MainVersion":71122,"Type":3})json",
     R"json({"OpponentId":"","GameType":0,"SubVersion":0,"MainVersion":0,"Type":0})json"},
    {"DuelResponse", Probe<QuendraService::DuelResponse>::Get(), R"json({"DuelId":"t1124"})json",
     R"json({"DuelId":""})json"},
    {"DuelRequestFromUser", Probe<QuendraService::DuelRequestFromUser>::Get(),
     R"json({"FromUserId":"t1125","FromUserName":"t1126","GameType":5,"DuelId":"t1128","Elo":1130.5})json",
     R"json({"FromUserId":"","FromUserName":"","GameType":0,"DuelId":"","Elo":null})json"},
    {"DuelResponseRequest", Probe<QuendraService::DuelResponseRequest>::Get(),
     R"json({"DuelId":"t1131","Accepted":true,"SubVersion":71133,"MainVersion":71134})json",
     R"json({"DuelId":"","Accepted":false,"SubVersion":0,"MainVersion":0})json"},
    {"InviteRequestData", Probe<QuendraService::InviteRequestData>::Get(),
     R"json({"RequestId":"t1135","To":["t1137"]})json", R"json({"RequestId":"","To":null})json"},
    {"LeaderboardData", Probe<QuendraService::LeaderboardData>::Get(),
     R"json({"RankingPlayers":[{"UserId":"t1140","Rank":71141,"FacebookId":"t1142","Name":"t1143","Surname":"t1144","Elo":71145,"FlagShown":true,"Location":"t1147","PlayerOnlineState":3,"ImageUrl":"t1149","Trend":2,"DisplayName":"t1152","AppleId":"t1153","UserKorvelPassRank":1454}],"User":{"UserId":"t1156","Rank":71157,"FacebookId":"t1158","Name":"t1159","Surname":"t1160","Elo":71161,"FlagShown":true,"Location":"t1163","PlayerOnlineState":1,"ImageUrl":"t1165","Trend":0,"DisplayName":"t1168","AppleId":"t1169","UserKorvelPassRank":1470},"NextCalculationTime":"2024-05-24T12:30:00.0000000Z"})json",
     R"json({"RankingPlayers":null,"User":null,"NextCalculationTime":"0001-01-01T00:00:00.0000000"})json"},
    {"LeaderboardResponse", Probe<QuendraService::LeaderboardResponse>::Get(), R"json({"Location":"t1172","LeaderboardData":{"RankingPlayers":[{"UserId":"t1176","Rank":71177,"FacebookId":"t1178","Name":"t1179","Surname":"t1180","Elo":71181,"FlagShown":true,"Location":"t1183","PlayerOnlineState":3,"ImageUrl":"t1185","Trend":2,"DisplayName":"t1188","AppleId":"t1189","UserKorvelPassRank":1490}],"User":{"UserId":"t1192","Rank":71193,"FacebookId":"t1194","Name":"t1195","Surname":"t1196","Elo":71197,"FlagShown":true,"Location":"t1199","PlayerOnlineState":1,"ImageUrl":"t1201","Trend":0,"DisplayName":"t1204","AppleId":"t1205","UserKorvelPassRank":1506},"NextCalculationTime":"2024-05-04T12:30:00.0000000Z"}})json",
     R"json({"Location":"","LeaderboardData":null})json"},
    {"LeaderboardRequest", Probe<QuendraService::LeaderboardRequest>::Get(), R"json({"Location":"t1208"})json",
     R"json({"Location":""})json"},
    {"UserMailBoxItemData", Probe<QuendraService::UserMailBoxItemData>::Get(),
     R"json({"Id":"t1209","DescriptionParameter":"t1210","ItemType":2,"RewardData":{"ItemData":{"ItemId":"000004be-0000-4000-8000-0000000004be","ItemClass":9,"Name":"t1216","Description":"t1217","Power":71218,"Spin":71219,"Helper":71220,"Time":71221,"XPBoost":71222,"ImageName":"t1223","ItemType":null,"ItemRarity":1},"TrophyItemData":{"Name":"t1227","Description":"t1228","LastGivenDate":"2024-05-27T12:30:00.0000000Z","EarnedCount":71231,"EarnDescription":"t1232","TrophyType":10},"ChipAmount":71234,"GoldAmount":71235,"StarAmount":1536,"XPAmount":71237},"CreatedDate":"2024-05-08T12:30:00.0000000Z","ExpireDate":"2024-05-10T12:30:00.0000000Z","ItemRead":true,"RewardType":2,"RewardAmount":1245.5,"RewardShopDefinitionId":"000004df-0000-4000-8000-0000000004df","ItemImageUrl":"t1248","RequesterFacebookId":5000001250,"RequesterUserId":"t1251","NotificationMailBoxItemType":5})json",
     R"json({"Id":"","DescriptionParameter":"","ItemType":0,"RewardData":null,"CreatedDate":null,"ExpireDate":null,"ItemRead":false,"RewardType":null,"RewardAmount":0.0,"RewardShopDefinitionId":null,"ItemImageUrl":"","RequesterFacebookId":null,"RequesterUserId":"","NotificationMailBoxItemType":null})json"},
    {"GetUserMailBoxItemsResponse", Probe<QuendraService::GetUserMailBoxItemsResponse>::Get(),
     R"json({"MailBoxItemDataList":[{"Id":"t1256","DescriptionParameter":"t1257","ItemType":1,"RewardData":{"ItemData":null,"TrophyItemData":null,"ChipAmount":71262,"GoldAmount":71263,"StarAmount":1564,"XPAmount":71265},"CreatedDate":"2024-05-08T12:30:00.0000000Z","ExpireDate":"2024-05-10T12:30:00.0000000Z","ItemRead":true,"RewardType":0,"RewardAmount":1273.5,"RewardShopDefinitionId":"000004fb-0000-4000-8000-0000000004fb","ItemImageUrl":"t1276","RequesterFacebookId":5000001278,"RequesterUserId":"t1279","NotificationMailBoxItemType":3}]})json",
     R"json({"MailBoxItemDataList":null})json"},
    {"DeleteMailBoxItemRequest", Probe<QuendraService::DeleteMailBoxItemRequest>::Get(),
     R"json({"MailBoxItemIdList":["t1283"]})json", R"json({"MailBoxItemIdList":[]})json"},
    {"CollectMailBoxRewardRequest", Probe<QuendraService::CollectMailBoxRewardRequest>::Get(),
     R"json({"MailBoxItemId":"t1284"})json", R"json({"MailBoxItemId":""})json"},
    {"CollectMailBoxRewardResponse", Probe<QuendraService::CollectMailBoxRewardResponse>::Get(),
     R"json({"FinalChips":71285,"FinalGolds":71286,"FinalStars":1587})json",
     R"json({"FinalChips":0,"FinalGolds":0,"FinalStars":0})json"},
    {"NewsItemData", Probe<QuendraService::NewsItemData>::Get(),
     R"json({"Name":"t1288","Url":"t1289","AndroidUrl":"t1290","Title":"t1291","Description":"t1292","InsertDate":"2024-05-06T12:30:00.0000000Z"})json",
     R"json({"Name":"","Url":"","AndroidUrl":"","Title":"","Description":"","InsertDate":"0001-01-01T00:00:00.0000000"})json"},
    {"NewsRequest", Probe<QuendraService::NewsRequest>::Get(), R"json({"Language":2})json",
     R"json({"Language":0})json"},
    {"NewsResponse", Probe<QuendraService::NewsResponse>::Get(),
     R"json({"NewsItems":[{"Name":"t1297","Url":"t1298","AndroidUrl":"t1299","Title":"t1300","Description":"t1301","InsertDate":"2024-05-15T12:30:00.0000000Z"}]})json",
     R"json({"NewsItems":[]})json"},
    {"GetPlayerDetailsRequest", Probe<Quendra::UI::GetPlayerDetailsRequest>::Get(),
     R"json({"UserId":"t1303","IncludeEquippedItems":true})json",
     R"json({"UserId":"","IncludeEquippedItems":false})json"},
    {"PlayerDetailData", Probe<QuendraService::PlayerDetailData>::Get(),
     R"json({"Name":"t1305","ImageUrl":"t1306","FacebookId":"t1307","Level":71308,"Elo":1309.5,"DivisionName":"t1310","Location":"t1311","IsFlagShown":true,"EquippedItems":[{"ItemData":{"ItemId":"00000524-0000-4000-8000-000000000524","ItemClass":7,"Name":"t1318","Description":"t1319","Power":71320,"Spin":71321,"Helper":71322,"Time":71323,"XPBoost":71324,"ImageName":"t1325","ItemType":null,"ItemRarity":1},"ExpireTime":"2024-05-14T12:30:00.0000000Z","Amount":71330,"Equipped":true,"AutoRecharge":1}],"DisplayName":"t1334","AppleId":"t1335"})json",
     R"json({"Name":"","ImageUrl":"","FacebookId":"","Level":0,"Elo":0.0,"DivisionName":"","Location":"","IsFlagShown":false,"EquippedItems":null,"DisplayName":"","AppleId":""})json"},
    {"PlayerStatisticsRequest", Probe<QuendraService::PlayerStatisticsRequest>::Get(),
     R"json({"UserId":"t1336","GameType":6})json", R"json({"UserId":"","GameType":null})json"},
    {"PlayerStatistics", Probe<QuendraService::PlayerStatistics>::Get(),
     R"json({"GameType":1,"StatsData":[{"Key":"ID_Key1340","Value":"v1340"}]})json",
     R"json({"GameType":0,"StatsData":[]})json"},
    {"PlayerStatisticsResponse", Probe<QuendraService::PlayerStatisticsResponse>::Get(),
     R"json({"PlayerStatistics":[{"GameType":5,"StatsData":[{"Key":"ID_Key1344","Value":"v1344"}]}]})json",
     R"json({"PlayerStatistics":null})json"},
    {"LastPlayedData", Probe<QuendraService::LastPlayedData>::Get(), R"json({"FbId":"t1345","Won":true})json",
     R"json({"FbId":"","Won":false})json"},
};

// Checks reading and writing together, with the input as its own answer. If BuyOfferResponse
// stopped handling Description, the rewritten text would end after "Name":"t272" and no longer
// match. The same holds for keys with unusual spelling, such as LuckSpinItemId or the lower-case
// isAdsRequest: they are part of the wire format, so tidying one in a record makes its row fail.
// Nested nulls are covered as well, as in GetChestInfoResponse, where ItemData and TrophyItemData
// inside the item detail arrive as null and must leave as null rather than as empty objects.
TEST(RecordGoldenJson, FilledTextSurvivesReadAndWrite) {
    // All rows run inside one test, so a test filter selects the whole table and not a single
    // record. The row is taken by reference, which avoids copying its probe on each pass.
    for (const auto& golden : kCases) {
        // The comparison is on text, not on JSON meaning: {"NewRank":70736,"OldRank":70735} would
        // fail for RankUpData although it holds the same values. Records that extend the
        // transaction totals write FinalChips, FinalGolds and FinalStars first and their own
        // members after, as BuyItemResponse does, so moving members between the two levels changes
        // the order and fails here. The maps, such as P1SpentItemCharges and RechargeAmounts, hold
        // one entry each, which keeps the expected text independent of the order in which a map is
        // walked. EXPECT rather than ASSERT lets the loop go on, so one run lists every row that
        // differs.
        EXPECT_EQ(golden.Record.RoundTrip(golden.Filled), golden.Filled) << golden.Name;
    }
}

// Pins what is sent when nobody has set anything. Optional members show as null and plain ones as
// a value: ExpirationDate in PurchasableItemData is null, while StartDate in SeasonData is
// 0001-01-01T00:00:00.0000000, with no trailing Z, unlike the dates in the filled texts.
// RemainingTime shows the same split, null in CalendarRewardResponse and "00:00:00" in
// CalendarCollectResponse. Making a member optional, or no longer optional, therefore changes the
// text that is sent, even if no caller changes.
TEST(RecordGoldenJson, DefaultRecordWritesNullsAndDefaultLists) {
    // No input text is involved in this loop, so a failure here points at a member's initial value
    // or at the writer, not at the reader.
    for (const auto& golden : kCases) {
        // The whole text is compared, so a member that is left out when empty fails just as a
        // wrong value does: VideoAdRequest has to write "ItemId":null and may not drop the key.
        // Number form counts too, since a floating-point zero is written 0.0, as for Value in
        // VideoAdData, and an integer zero is written 0.
        EXPECT_EQ(golden.Record.WriteDefault(), golden.Default) << golden.Name;
    }
}

// Uses the same expected text as the test before it, which means that reading an object without
// keys must give the same record as building one and leaving it alone. The reader may therefore
// only touch members whose key is present. If it cleared the others first, BuyItemRequest would
// come back with TransactionOrigin 0 instead of 1, and HighLowPacketStepData would lose the empty
// ItemDetailData it is built with. An absent key is not the same case as a key holding null, which
// this test does not cover.
TEST(RecordGoldenJson, MissingKeysLeaveConstructorDefaults) {
    // Goes over the same rows as the test above, so the two results can be set side by side for
    // each record name.
    for (const auto& golden : kCases) {
        // Read a failure here together with the previous test. If the same row fails in both, the
        // record's initial values or its written form no longer match Default. If it fails only
        // here, the record is built as expected but reading changed a member that had no key, for
        // example by turning the [] of VideoAdsData into null.
        EXPECT_EQ(golden.Record.ReadEmptyObject(), golden.Default) << golden.Name;
    }
}

} // namespace
