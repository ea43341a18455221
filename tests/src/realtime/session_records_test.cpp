/*
 * Checks the records exchanged around a match (join, start, rejoin, result and items) against
 * exact bytes, JSON text and the web data they are built from. Expected bytes are spelled out
 * where a layout has to stay fixed; elsewhere a record is packed, unpacked and compared. Some
 * records also travel as JSON, and there the tests fix key names and number forms. The Pack and
 * Unpack results convert to bool, and their values are meaningful only on success.
 */
#include <gtest/gtest.h>

#include "platform/json/json.h"
#include "records/realtime/client_data.h"
#include "records/realtime/game_constants.h"
#include "records/realtime/game_result_data.h"
#include "records/realtime/item_id_data.h"
#include "records/realtime/level_up_data.h"
#include "records/realtime/recharged_item_information.h"
#include "records/realtime/reconnect_to_session_data.h"
#include "records/realtime/session_item_data.h"
#include "records/realtime/start_settings_data.h"
#include "records/realtime/v2_game_over_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include "wire_test_util.h"

namespace QuendraNetwork {
namespace {

using QuendraService::DuelType;
using QuendraService::GameResultType;
using QuendraService::GameType;
using WireTest::Hex;
using WireTest::PackOk;

const Quendra::Guid kMatchId = Quendra::Guid::Parse("0f8fad5b-d9cb-469f-a165-70867728950e").value();

// Lets a test check the last fields without spelling out those before them. `count` must not
// exceed the packed size, or the range would start before the buffer.
template <class R>
std::vector<std::uint8_t> Tail(const R& record, std::size_t count) {
    const auto bytes = PackOk(record);
    return {bytes.end() - static_cast<std::ptrdiff_t>(count), bytes.end()};
}

// Supplies a match whose user has known values, so that the join record's fields can be traced
// back to it. Without an opponent the pointer stays null.
QuendraService::MatchData FriendlyRankedMatch(bool withOpponent) {
    auto user = std::make_shared<QuendraService::UserData>();
    user->UserId = "me";
    user->RoomId = 5;
    user->XP = 0;
    user->Elo = 1500.5;
    std::shared_ptr<QuendraService::UserData> opponent;
    if (withOpponent) {
        opponent = std::make_shared<QuendraService::UserData>();
        opponent->UserId = "them";
    }
    return QuendraService::MatchData(user, opponent, "127.0.0.1", 5055, "id", "secret", GameType::NineBall,
                                     QuendraService::MatchType::Friendly, QuendraService::Bet::Ranked, kMatchId, 0,
                                     true);
}

TEST(JoinRecordTest, TakesTheMatchAndEndsWithTheFourByteDuelType) {
    const ClientData join(FriendlyRankedMatch(true), CueData(), false, true, true, DuelType::Ranked);
    EXPECT_EQ(join.PlayerId, "me");
    EXPECT_EQ(join.OpponentId, "them");
    EXPECT_EQ(join.RoomId, 5);
    EXPECT_EQ(join.Level, QuendraService::UserData::GetLevel(0));
    EXPECT_EQ(join.ClientType, ClientType::Undefined);
    // The duel type is written as four bytes, lowest first. The reader takes the 02 as a complete
    // compact integer and leaves the three zeros behind as trailing bytes, which is why this field
    // has to stay last.
    EXPECT_EQ(Tail(join, 4), Hex("02 00 00 00"));

    const auto decoded = ClientData::Unpack(PackOk(join));
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value().DuelType, DuelType::Ranked);
    EXPECT_EQ(decoded.Value().MatchId, kMatchId);
    EXPECT_EQ(decoded.Value().LastPingClient, 0.0);
    EXPECT_TRUE(decoded.Value().IsEqualTo(join));
}

TEST(JoinRecordTest, NoOpponentIsTheEmptyTextAndAMissingCueCannotBePacked) {
    const ClientData alone(FriendlyRankedMatch(false), CueData(), false, false, false, DuelType::None);
    const auto bytes = PackOk(alone);
    // 02 6D 65 is "me" with its length; the 00 after it is the zero length that stands for a
    // missing opponent.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 4), Hex("02 6D 65 00"));

    ClientData noCue = alone;
    noCue.ClientCueData.reset();
    EXPECT_FALSE(ClientData::Pack(noCue));
}

TEST(JoinRecordTest, ADuelTypeWhoseFourByteFormCannotBeReadBackFailsBothWays) {
    // As four bytes, 255 would be FF 00 00 00. The reader would take FF for the long-form marker
    // and look for four more bytes where three remain, so Pack refuses the value.
    ClientData join(FriendlyRankedMatch(true), CueData(), false, false, false, static_cast<DuelType>(255));
    EXPECT_FALSE(ClientData::Pack(join));

    join.DuelType = DuelType::None;
    auto bytes = PackOk(join);
    // Cuts off the four-byte duel type so that the loop can put compact long forms in its place.
    bytes.resize(bytes.size() - 4);
    // These are 255 and 256, which decode as integers but are refused as duel types. Written as
    // four bytes, 256 would be 00 01 00 00 and would read back as 0.
    for (const char* tail : {"FF FF 00 00 00", "FF 00 01 00 00"}) {
        auto withTail = bytes;
        for (auto b : Hex(tail)) withTail.push_back(b);
        EXPECT_FALSE(ClientData::Unpack(withTail)) << tail;
    }
}

TEST(SessionStartRecordTest, TurnIndexIsOneByteAfterTheThreeCompacts) {
    const StartSettingsData start(ClientType::Player2, 1, GameType::Snooker, QuendraService::MatchType::Normal, "srv",
                                  300);
    // The fourth byte is the turn index. 03 73 72 76 is "srv" with its length, and 300, or 0x012C,
    // closes the record in the five-byte form.
    EXPECT_EQ(PackOk(start), Hex("02 01 00 01 03 73 72 76 FF 2C 01 00 00"));
    EXPECT_EQ(start.ToString(),
              "Player2 TurnIndex: 1 GameType: Snooker MatchType: Normal ServerInfo: srv SessionId: 300");
}

TEST(RejoinRecordTest, WireOrderIsShotFlagPositionId) {
    const ReconnectToSessionData rejoin(HitBallInfoData(), "p");
    const auto bytes = PackOk(rejoin);
    const std::size_t shot = 1 + 30;
    // After the shot come one flag byte, twelve bytes for the three floats of the position, and
    // two for the text "p" with its length. The flag and position are left at their defaults and
    // show as zeros.
    ASSERT_EQ(bytes.size(), shot + 1 + 12 + 2);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + shot, bytes.end()), Hex("00" + std::string(24, '0') + "01 70"));
}

TEST(GameConstantsTest, TurnTimesAndScoreLimits) {
    // The turn times are listed by game type; PowerSnooker is the one here that yields 0.
    const std::pair<GameType, std::int32_t> times[] = {{GameType::EightBall, 23},    {GameType::Snooker, 25},
                                                       {GameType::Carom, 25},        {GameType::NineBall, 25},
                                                       {GameType::ThreeCushion, 25}, {GameType::PowerSnooker, 0}};
    for (const auto& [type, seconds] : times) EXPECT_EQ(GameConstants::GetGameTime(type), seconds);
    EXPECT_EQ(GameConstants::GetCaromScoreLimit(QuendraService::Bet::Ranked), 10);
    EXPECT_EQ(GameConstants::GetThreeCushionScoreLimit(QuendraService::Bet::Casual), 10);
}

TEST(ResultRecordTest, GameOverWithEmptyListsIs122Bytes) {
    V2GameOverData over;
    over.Result = GameResultType::Player2Win;
    // A fixed total catches a field added, dropped or resized in both Pack and Unpack, which a
    // round trip alone would let through.
    EXPECT_EQ(PackOk(over).size(), 122u);

    // Fills a list or name for one player and leaves the other player's empty, so a mix-up between
    // the two would show.
    over.P1MatchRewards = {{"Chips", 300}};
    over.P2WinProgress = {0.5f};
    over.P1DivisionEnteredName = "Gold";
    const auto decoded = V2GameOverData::Unpack(PackOk(over)).Value();
    EXPECT_EQ(decoded.P1MatchRewards, over.P1MatchRewards);
    EXPECT_EQ(decoded.P2WinProgress, over.P2WinProgress);
    EXPECT_EQ(decoded.P1DivisionEnteredName, "Gold");
}

TEST(ResultRecordTest, GameOverJsonUsesFieldNamesAndKeyValueRewards) {
    V2GameOverData over;
    over.Win = true;
    // More than 32 bits can hold; the JSON check below expects its digits in full, without an
    // exponent.
    over.P1Chips = 5'000'000'000;
    over.P1XP = 1200;
    over.Result = GameResultType::Player1Win;
    over.P1MatchRewards = {{"Chips", 300}};
    over.P1WinProgress = {1.0f, 0.5f};
    const std::string json = Quendra::Json::Write(over);
    EXPECT_NE(json.find("\"P1Chips\":5000000000"), std::string::npos) << json;
    // Rewards are an array of Key and Value objects, not one object with the reward names as keys,
    // and the enum in the next check is written as its number.
    EXPECT_NE(json.find("\"P1MatchRewards\":[{\"Key\":\"Chips\",\"Value\":300}]"), std::string::npos) << json;
    EXPECT_NE(json.find("\"Result\":0"), std::string::npos) << json;

    const auto read = Quendra::Json::Read<V2GameOverData>(json);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().P1Chips, over.P1Chips);
    EXPECT_EQ(read.Value().P1WinProgress, over.P1WinProgress);
    EXPECT_TRUE(read.Value().Win);
    // Comparing packed bytes covers the packed fields in one step, including those not named
    // above.
    EXPECT_EQ(PackOk(read.Value()), PackOk(over));
}

TEST(ResultRecordTest, ClaimAndLevelUp) {
    const GameResultData claim(GameResultType::Undefined, true, true);
    // The two flags passed as true leave no trace in the single byte, so the decoded copy has both
    // false: they are local to the side that made the claim.
    EXPECT_EQ(PackOk(claim), Hex("03"));
    const auto decoded = GameResultData::Unpack(PackOk(claim)).Value();
    EXPECT_FALSE(decoded.IsQuit);
    EXPECT_FALSE(decoded.IsConceded);
    // The argument is a zero-based player index: 1 is the second player.
    EXPECT_TRUE(GameResultData(GameResultType::Player2Win).IsWinner(1));
    EXPECT_FALSE(GameResultData(GameResultType::Player2Win).IsWinner(0));

    const auto level = Quendra::Json::Read<LevelUpData>(R"({"OldLevel":4,"NewLevel":5,"StarsGained":2})");
    ASSERT_TRUE(level.Ok()) << level.Error();
    EXPECT_EQ(level.Value().NewLevel(), 5);
    // The JSON text gives no final star amount, and reading still succeeds with 0.
    EXPECT_EQ(level.Value().FinalStarAmount(), 0);
}

TEST(ItemRecordTest, ItemIdsTravelAsSixteenByteStrings) {
    EXPECT_EQ(PackOk(ItemIdData()), Hex("00"));
    const auto one = PackOk(ItemIdData({kMatchId}));
    // One byte for the count, one for the length 16, and the 16 bytes of the id. The id's first
    // group, 0f8fad5b, appears reversed as 5B AD 8F 0F.
    ASSERT_EQ(one.size(), 18u);
    EXPECT_EQ(std::vector<std::uint8_t>(one.begin(), one.begin() + 6), Hex("01 10 5B AD 8F 0F"));
    EXPECT_EQ(ItemIdData::Unpack(one).Value().ItemIds.at(0), kMatchId);

    // Two entries are announced. The first has 16 bytes (32 hex digits) and is fine; the second
    // has 15, which fails the whole record instead of dropping one entry.
    auto shortEntry = Hex("02 10" + std::string(32, '0') + "0F" + std::string(30, '0'));
    const auto failed = ItemIdData::Unpack(shortEntry);
    EXPECT_FALSE(failed);
    EXPECT_NE(failed.Error().find("15 bytes"), std::string::npos) << failed.Error();
}

TEST(ItemRecordTest, WalletAndRecharge) {
    // The 00 is the count of an empty item list. Both amounts take eight bytes, lowest first: 1000
    // is 0x3E8, hence E8 03 and six zeros.
    EXPECT_EQ(PackOk(SessionItemData({}, 1000, 5)), Hex("00 E803000000000000 0500000000000000"));

    const QuendraService::RechargedItemInformation recharge(kMatchId, "ID_Cue", QuendraService::PriceType::Gold, 300);
    // 01 is the price type, and FF 2C 01 00 00 is 300 in the long compact form.
    EXPECT_EQ(Tail(recharge, 6), Hex("01 FF 2C 01 00 00"));
    const auto json = Quendra::Json::Write(recharge);
    // Compares the whole text, so the order of keys is fixed along with their names.
    EXPECT_EQ(
        json,
        R"({"Id":"0f8fad5b-d9cb-469f-a165-70867728950e","Description":"ID_Cue","RechargeType":1,"RechargeAmount":300})");
    const auto read = Quendra::Json::Read<QuendraService::RechargedItemInformation>(json);
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().RechargeAmount(), 300);
}

TEST(ItemRecordTest, SessionItemWithABadIdKeepsEveryOtherField) {
    SessionUserItemData item(kMatchId, QuendraService::ItemClassType::Chalk, "Blue chalk", "ID_Chalk", 1, 2, 3, 4, 5,
                             QuendraService::ShopItemType::Charged, 7, true, "chalk_blue", 20);
    auto bytes = PackOk(item);
    // Byte 0 is the length of the id text and byte 1 its first character. Changing a character but
    // not the length keeps the later fields aligned, so the bad id alone is lost and reads as the
    // empty GUID.
    bytes[1] = 'x'; // the id text is no GUID any more
    const auto decoded = SessionUserItemData::Unpack(bytes);
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value().ItemId, Quendra::Guid::Empty());
    EXPECT_EQ(decoded.Value().Name, "Blue chalk");
    EXPECT_EQ(decoded.Value().MaxAmount, 20);
    EXPECT_EQ(decoded.Value().ImageName, "chalk_blue");
    // With the last constructor argument left out, the maximum amount is -1 rather than 0.
    EXPECT_EQ(SessionUserItemData(kMatchId, QuendraService::ItemClassType::Glove, "", "", 0, 0, 0, 0, 0,
                                  QuendraService::ShopItemType::Numerable, 1, false, "")
                  .MaxAmount,
              -1);
}

TEST(ItemRecordTest, SessionItemFromAnOwnedItem) {
    QuendraService::ItemTypeData type;
    // An owned item nests its definition, which in turn holds the item type; the session item
    // flattens them. The type's value 25 becomes the maximum amount, while the 9 given to the
    // owned item becomes the current amount.
    type.ShopItemType = QuendraService::ShopItemType::Charged;
    type.ItemValue = 25;
    QuendraService::ItemData definition;
    definition.ItemId = kMatchId;
    definition.ItemClass = QuendraService::ItemClassType::CueStick;
    definition.Name = "Oak";
    definition.Power = 30;
    definition.ImageName = "oak";
    definition.ItemType = type;
    const QuendraService::UserItemData owned(definition, std::nullopt, 9, true, std::nullopt);

    const SessionUserItemData item(owned);
    EXPECT_EQ(item.ItemId, kMatchId);
    EXPECT_EQ(item.Power, 30);
    EXPECT_EQ(item.ShopItemType, QuendraService::ShopItemType::Charged);
    EXPECT_EQ(item.MaxAmount, 25);
    EXPECT_EQ(item.Amount, 9);
    EXPECT_TRUE(item.Equipped);
}

} // namespace
} // namespace QuendraNetwork
