// Chest, reward, charge, calendar and advert records: the maps, nulls and time spans their routes rely on.
#include "platform/json/json.h"
#include "records/web/calendar_reward_response.h"
#include "records/web/charge_amount_request.h"
#include "records/web/chest_reward_response.h"
#include "records/web/update_auto_recharge_data.h"
#include "records/web/video_ad_recharge_info_response.h"
#include "records/web/video_ad_request.h"

#include <gtest/gtest.h>
#include <map>

namespace {

using namespace QuendraService;
using Quendra::Guid;
using Quendra::Json;

// The parse result is dereferenced unchecked while the program starts, so this literal must stay a
// well-formed id.
const Guid kCue = *Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e");

TEST(RewardChargeRecords, ChargeRequestSendsSpentChargesByItemIdAndAnEmptySecondPlayer) {
    const ChargeAmountRequest request(std::map<Guid, std::int32_t>{{kCue, 3}}, std::map<Guid, std::int32_t>{}, "user-1",
                                      "");
    // The whole text is compared, so member order counts too. An empty map is written as {} and an
    // empty id as "", neither as null nor left out.
    EXPECT_EQ(Json::Write(request), R"({"P1SpentItemCharges":{"0f8fad5b-d9cb-469f-a165-70867728950e":3},)"
                                    R"("P2SpentItemCharges":{},"P1Id":"user-1","P2Id":""})");
}

TEST(RewardChargeRecords, AutoRechargeChoiceNullSwitchesOffAndNumbersNameTheCurrency) {
    UpdateAutoRechargeData off;
    off.ItemId = kCue;
    EXPECT_EQ(Json::Write(off), R"({"ItemId":"0f8fad5b-d9cb-469f-a165-70867728950e","IsAutoRecharge":null})");
    // Zero must read as a set value, Chip, and not collapse into the null that stands for off.
    const auto chips =
        Json::Read<UpdateAutoRechargeData>(R"({"ItemId":"0f8fad5b-d9cb-469f-a165-70867728950e","IsAutoRecharge":0})");
    ASSERT_TRUE(chips) << chips.Error();
    EXPECT_EQ(chips.Value().IsAutoRecharge, PriceType::Chip);
}

TEST(RewardChargeRecords, ChestRewardWithNoLinesStillCarriesTheWallet) {
    const auto read = Json::Read<ChestRewardResponse>(
        R"({"FinalChips":10,"FinalGolds":2,"FinalStars":1,"ItemDetailData":[],"RemainderItem":4})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().FinalChips, 10);
    // An empty array reads as a present list with no elements, which differs from an absent list.
    // The ASSERT also guards the dereference below.
    ASSERT_TRUE(read.Value().ItemDetailData.has_value());
    EXPECT_TRUE(read.Value().ItemDetailData->empty());
}

TEST(RewardChargeRecords, CalendarTimeSpanAndStreakAreNullable) {
    const auto read = Json::Read<CalendarRewardResponse>(
        R"({"CalendarItemPerDays":null,"DayStreak":3,"RemainingTime":"1.02:00:30"})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().DayStreak, 3);
    ASSERT_TRUE(read.Value().RemainingTime.has_value());
    // "1.02:00:30" is 1 day, 2 hours, 0 minutes and 30 seconds: 24 + 2 = 26 hours, so 26 * 3600 +
    // 30 = 93630 seconds, scaled to ticks.
    EXPECT_EQ(read.Value().RemainingTime->Ticks, (26 * 3600 + 30) * Quendra::TimeSpan::TicksPerSecond);
    // Value() is taken without a check, so this line also relies on an empty object being a
    // successful read.
    EXPECT_FALSE(Json::Read<CalendarRewardResponse>("{}").Value().RemainingTime.has_value());
}

TEST(RewardChargeRecords, VideoAdRequestForRechargeNamesTheItemOthersSendNull) {
    VideoAdRequest request;
    request.Type = VideoAdType::Lobby;
    // The unset item id is written as null; the key itself stays in the text.
    EXPECT_EQ(Json::Write(request), R"({"Type":0,"ItemId":null})");
    request.Type = VideoAdType::RechargeItem;
    request.ItemId = kCue;
    EXPECT_EQ(Json::Write(request), R"({"Type":9,"ItemId":"0f8fad5b-d9cb-469f-a165-70867728950e"})");
}

TEST(RewardChargeRecords, RechargeInfoAmountsAreKeyedByItemId) {
    const auto read =
        Json::Read<VideoAdRechargeInfoResponse>(R"({"RechargeAmounts":{"0F8FAD5B-D9CB-469F-A165-70867728950E":5}})");
    ASSERT_TRUE(read) << read.Error();
    // The key arrives in upper case while kCue was parsed from lower case, so the match is by id
    // value and not by spelling. Asserting the count first keeps at() from throwing on a missing
    // key.
    ASSERT_EQ(read.Value().RechargeAmounts.count(kCue), 1u);
    EXPECT_EQ(read.Value().RechargeAmounts.at(kCue), 5);
}

} // namespace
