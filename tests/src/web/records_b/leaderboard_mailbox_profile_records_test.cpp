// Leaderboard, mailbox, news and profile records: bare enum bodies, the unranked player and the statistics
// pairs.
#include "platform/json/json.h"
#include "records/web/charge_amount_response.h"
#include "records/web/delete_mail_box_item_request.h"
#include "records/web/get_player_details_request.h"
#include "records/web/leaderboard_response.h"
#include "records/web/leaderboard_type.h"
#include "records/web/news_request.h"
#include "records/web/news_response.h"
#include "records/web/player_statistics_response.h"
#include "records/web/user_mail_box_item_data.h"

#include <gtest/gtest.h>

namespace {

using namespace QuendraService;
using Quendra::Json;

// The enum is written as a bare number with no object around it, so the numbers themselves are
// what the wire depends on and must not be renumbered.
TEST(LeaderboardRecords, PanelsPostTheLeaderboardTypeAsTheWholeBody) {
    EXPECT_EQ(Json::Write(LeaderboardType::GlobalLeaderboard), "3");
    EXPECT_EQ(Json::Write(LeaderboardType::CountryLeaderboard), "2");
    EXPECT_EQ(Json::Write(LeaderboardType::SeasonLeaderboard), "1");
}

TEST(LeaderboardRecords, UnrankedPlayerHasNoOwnRow) {
    // The player's own row is an explicit null here while the ranking list has one entry, so the
    // two are read independently of each other.
    const auto read = Json::Read<LeaderboardResponse>(
        R"({"Location":"TR","LeaderboardData":{"RankingPlayers":[{"UserId":"u-1","Rank":1,"Elo":1520}],"User":null,)"
        R"("NextCalculationTime":"2024-05-01T00:00:00.0000000Z"}})");
    ASSERT_TRUE(read) << read.Error();
    const auto& board = read.Value().LeaderboardData;
    // Both assertions in this test guard a later access: without the board or its list, the lines
    // after them would read an empty optional.
    ASSERT_TRUE(board.has_value());
    EXPECT_FALSE(board->User.has_value());
    ASSERT_TRUE(board->RankingPlayers.has_value());
    EXPECT_EQ(board->RankingPlayers->at(0).Elo, 1520);
    // The Z at the end of the text must make the time UTC rather than one of unknown kind.
    EXPECT_EQ(board->NextCalculationTime.Kind(), Quendra::DateTimeKind::Utc);
}

TEST(ProfileRecords, StatisticsKeepAnEmptyPairListWhenTheKeyIsMissing) {
    // The first entry has no statistics key and the second has one pair, so both forms are read in
    // a single reply.
    const auto read = Json::Read<PlayerStatisticsResponse>(
        R"({"PlayerStatistics":[{"GameType":0},{"GameType":3,"StatsData":[{"Key":"ID_MatchesWon","Value":"12"}]}]})");
    ASSERT_TRUE(read) << read.Error();
    // This refers to data inside the read result, which must stay alive as long as the entries are
    // used.
    const auto& figures = *read.Value().PlayerStatistics;
    ASSERT_EQ(figures.size(), 2u);
    EXPECT_TRUE(figures[0].StatsData.empty());
    ASSERT_EQ(figures[1].StatsData.size(), 1u);
    // Each key and value object becomes a pair, the key first; the value stays text even when it
    // looks like a number.
    EXPECT_EQ(figures[1].StatsData[0].first, "ID_MatchesWon");
    EXPECT_EQ(figures[1].StatsData[0].second, "12");
    // Writing turns the pair back into an object with named members, the same form that was read.
    EXPECT_EQ(Json::Write(figures[1]), R"({"GameType":3,"StatsData":[{"Key":"ID_MatchesWon","Value":"12"}]})");
}

TEST(ProfileRecords, RequestsCarryTheirFixedAnswers) {
    // This request lives in a different namespace from the other records, so it needs its full
    // name.
    Quendra::UI::GetPlayerDetailsRequest details;
    details.UserId = "u-4";
    details.IncludeEquippedItems = true;
    EXPECT_EQ(Json::Write(details), R"({"UserId":"u-4","IncludeEquippedItems":true})");
    // The language goes out as its number, 6 for German, not as a name.
    EXPECT_EQ(Json::Write(NewsRequest(LanguageSetting::German)), R"({"Language":6})");
    // Lists nobody filled are written as empty brackets, not as null, both here and in the delete
    // request below.
    EXPECT_EQ(Json::Write(NewsResponse()), R"({"NewsItems":[]})");
    EXPECT_EQ(Json::Write(DeleteMailBoxItemRequest()), R"({"MailBoxItemIdList":[]})");
}

TEST(MailboxRecords, FriendRequestEntryKeepsTheRequesterIds) {
    // The requester's id is odd and above 2 to the power of 53, where doubles hold only even whole
    // numbers, so reading it through a double would change it.
    const auto read = Json::Read<UserMailBoxItemData>(
        R"({"Id":"m-1","ItemType":1,"RequesterFacebookId":10220000000000001,"RequesterUserId":"u-8",)"
        R"("NotificationMailBoxItemType":null,"RewardAmount":0})");
    ASSERT_TRUE(read) << read.Error();
    EXPECT_EQ(read.Value().ItemType, MailBoxItemType::FriendRequest);
    EXPECT_EQ(read.Value().RequesterFacebookId, 10220000000000001); // beyond a double's exact range
    EXPECT_EQ(read.Value().RequesterUserId, "u-8");
    // An explicit null leaves the notification type unset instead of giving it the enum's zero
    // value.
    EXPECT_FALSE(read.Value().NotificationMailBoxItemType.has_value());
}

TEST(ChargeRecords, ChargeReplyNamesEmptiedAndAutoRechargedItems) {
    // Only the first player's lists are filled: one item whose charge failed, given as a bare id,
    // and one recharged item, given as an object with its price type and amount.
    const auto read = Json::Read<ChargeAmountResponse>(
        R"({"FinalChips":900,"FinalGolds":4,"FinalStars":0,"P1ChargeFailedItems":["0f8fad5b-d9cb-469f-a165-70867728950e"],)"
        R"("P1AutoRechargedItems":[{"Id":"7c9e6679-7425-40de-944b-e07fc1f90ae7","Description":"ID_Aragonite",)"
        R"("RechargeType":1,"RechargeAmount":300}],"P2ChargeFailedItems":null,"P2AutoRechargedItems":null})");
    ASSERT_TRUE(read) << read.Error();
    const auto& reply = read.Value();
    EXPECT_EQ(reply.FinalChips, 900);
    // The existence test comes first, so the size is never asked of a missing list, and the
    // assertions stop the test before an empty list could be opened.
    ASSERT_TRUE(reply.P1ChargeFailedItems && reply.P1ChargeFailedItems->size() == 1);
    ASSERT_TRUE(reply.P1AutoRechargedItems && reply.P1AutoRechargedItems->size() == 1);
    EXPECT_EQ(reply.P1AutoRechargedItems->front().RechargeType(), PriceType::Gold);
    EXPECT_EQ(reply.P1AutoRechargedItems->front().RechargeAmount(), 300);
    // The second player's null list stays unset, which differs from a list with no items in it.
    EXPECT_FALSE(reply.P2ChargeFailedItems.has_value());
}

} // namespace
