/*
 * Pins the byte layout of the realtime billiards records by packing them and comparing sizes or
 * exact bytes, and in several cases unpacking them again. Small records come first, then the ball
 * snapshot, then the rule records that carry that snapshot nested inside them. One compact integer
 * form runs through these layouts: the small values used here take one byte, while 255, 300 and
 * negative values take a marker byte FF and four little-endian bytes. Changing that form, or the
 * order of fields, shows up here as a changed vector.
 */
#include <gtest/gtest.h>

#include "records/realtime/cue_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/hit_ball_data.h"
#include "records/realtime/hit_ball_info_data.h"
#include "records/realtime/nine_ball_rule_data.h"
#include "records/realtime/reset_sync_data.h"
#include "records/realtime/snooker_rule_data.h"
#include "records/realtime/sync_turn_data.h"
#include "records/realtime/transform_data.h"
#include "wire_test_util.h"

namespace QuendraNetwork {
namespace {

using Quendra::Quaternion;
using Quendra::Vector3;
using WireTest::Hex;
using WireTest::PackOk;

TEST(ShotRecordTest, HitBallDataIsTwentyEightBytesOfFloats) {
    const HitBallData shot({0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f}, 2.0f);
    EXPECT_EQ(PackOk(shot), Hex("00000000 00000000 0000803F 00000000 00000000 00000000 00000040"));
    // The labels follow each other without a separator, and the vectors print one decimal while
    // the power prints none, so this comparison also pins the number formatting.
    EXPECT_EQ(shot.ToString(), "HitBallData: Direction: (0.0, 0.0, 1.0)Position: (0.0, 0.0, 0.0)CuePower: 2");
}

TEST(ShotRecordTest, HitBallInfoDataTextAndCompactCount) {
    HitBallInfoData info;
    const auto empty = PackOk(info);
    // 28 bytes for the shot, one for the length of the empty id, and one for a hit count of zero.
    ASSERT_EQ(empty.size(), 28u + 1u + 1u);
    EXPECT_EQ(empty[28], 0x00); // the empty shooter id

    info.HitCount = 300;
    // 300 does not fit the one-byte form, so the count grows from one byte to five: FF 2C 01 00
    // 00.
    EXPECT_EQ(PackOk(info).size(), 28u + 1u + 5u);
    EXPECT_EQ(HitBallInfoData::Unpack(PackOk(info)).Value().HitCount, 300);
}

TEST(ShotRecordTest, CueDataWithoutCueCarriesTheEmptyGuidText) {
    const auto bytes = PackOk(CueData());
    ASSERT_EQ(bytes.size(), 37u);
    // The length prefix: a GUID text has 36 characters, which makes 37 bytes in all. A missing cue
    // is therefore written as the all-zero GUID and not as an empty string.
    EXPECT_EQ(bytes[0], 36);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.end()), "00000000-0000-0000-0000-000000000000");
}

TEST(SnapshotRecordTest, TransformDataSizesFollowTheCompactFields) {
    // One byte each for id and state, then seven floats (three of position, four of rotation): 1 +
    // 1 + 28 = 30.
    EXPECT_EQ(PackOk(TransformData(3, BallState::Pocketed, {}, {})).size(), 30u);
    // 255 is the first value that needs the long form, since FF is the marker itself: 5 + 1 + 28 =
    // 34.
    EXPECT_EQ(PackOk(TransformData(255, BallState::OnTable, {}, {})).size(), 34u);

    // A state outside the named values must survive the round trip unchanged. Being negative, it
    // takes five bytes, so the size is 1 + 5 + 28 = 34.
    const TransformData odd(1, static_cast<BallState>(-3), {}, {});
    const auto bytes = PackOk(odd);
    EXPECT_EQ(bytes.size(), 34u);
    EXPECT_EQ(TransformData::Unpack(bytes).Value().State, static_cast<BallState>(-3));
}

TEST(SnapshotRecordTest, SyncTurnDataVectors) {
    EXPECT_EQ(PackOk(SyncTurnData("p1", {})), Hex("02 70 31 00"));

    const SyncTurnData oneBall("p1", {TransformData(0, BallState::OnTable, Vector3::Zero(), Quaternion::Identity())});
    const auto bytes = PackOk(oneBall);
    // After the id come the count 01 and the entry's own length 1E (30). The 48 zero digits are 24
    // bytes, the position and the x, y, z of the rotation; the final 1.0 is the identity's w.
    EXPECT_EQ(bytes, Hex("02 70 31 01 1E 00 00" + std::string(48, '0') + "0000803F"));
    EXPECT_EQ(bytes.size(), 35u);
}

// The count is checked against the bytes left before entries are read. The smallest entry is a
// length byte plus 30 bytes, so 20 bytes divided by 31 leave room for 0 entries, the number in the
// first expected message. The last row passes that check and fails inside the entry, whose ten
// bytes end before its floats do.
TEST(SnapshotRecordTest, CountsTheBytesCannotHoldFailBeforeAnyListIsMade) {
    const struct {
        const char* Bytes;
        const char* Reason;
    } cases[] = {
        // Ten balls promised, 20 bytes left: one entry needs at least 31.
        {"00 0A 0000000000000000000000000000000000000000", "list count 10 exceeds the 0"},
        {"00 FF FFFFFF7F", "list count 2147483647 exceeds"},
        {"00 FF FFFFFFFF", "negative list count"},
        // One entry whose own length cuts it short, with enough bytes behind it.
        {"00 01 0A 000000000000000000000000000000000000000000000000000000000000", "TransformData: end of data"},
    };
    for (const auto& c : cases) {
        const auto decoded = SyncTurnData::Unpack(Hex(c.Bytes));
        ASSERT_FALSE(decoded) << c.Bytes;
        EXPECT_NE(decoded.Error().find(c.Reason), std::string::npos) << decoded.Error();
    }
    // A length prefix past the end is no failure by itself when the bytes left hold the entry.
    auto lenient = Hex("00 01 FE");
    // The prefix FE announces 254 bytes but 30 follow. With the prefix itself that makes 31, just
    // enough for the count of one.
    const auto entry = PackOk(TransformData(1, BallState::OnTable, {}, {}));
    lenient.insert(lenient.end(), entry.begin(), entry.end());
    EXPECT_TRUE(SyncTurnData::Unpack(lenient));
}

TEST(SnapshotRecordTest, ResetSyncDataLongCompactsAndText) {
    const ResetSyncData reset("p2", {}, 3, 4, 300, -1, 7, true);
    const auto bytes = PackOk(reset);
    // After the empty ball list come the scores 3 and 4, then 300 and -1 in the five-byte form,
    // then 7 and the flag. The text below has a different order, with the turn number ahead of the
    // scores.
    EXPECT_EQ(bytes, Hex("02 70 32 00 03 04 FF2C010000 FFFFFFFFFF 07 01"));
    EXPECT_EQ(reset.ToString(),
              "CurrentPlayerId: p2, TurnNumber: 300, CurrentPlayerScore: 3, OtherPlayerScore: 4, "
              "CurrentGameState: -1, PreviousGameState: 7, SyncSent: True");
}

TEST(RuleRecordTest, ARecordWithoutItsSnapshotCannotBePacked) {
    // Pack is called directly because PackOk would throw on the error this test wants to look at.
    const auto packed = EightBallRuleData::Pack(EightBallRuleData());
    ASSERT_FALSE(packed);
    EXPECT_NE(packed.Error().find("missing nested SyncTurnData"), std::string::npos) << packed.Error();
}

TEST(RuleRecordTest, NineBallKeepsTheSyncFlagItWasBuiltWith) {
    const NineBallRuleData rules(PlayerGameResultType::NoResult, {1, 2}, false, true, 1, 0, {}, false,
                                 NineBallFoul::NoFoul, true, false, false, {}, 5, 4, true, false,
                                 SyncTurnData("a", {}));
    const auto bytes = PackOk(rules);
    // State ids 5 and 4, SyncSent, Reposition, then the snapshot as a 3-byte string.
    ASSERT_GE(bytes.size(), 8u);
    // Reading from the end keeps the check independent of the fields in front. The nested snapshot
    // is its length 03, then 01 61 for "a" and 00 for no balls.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.end() - 8, bytes.end()), Hex("05 04 01 00 03 01 61 00"));
    EXPECT_TRUE(NineBallRuleData::Unpack(bytes).Value().SyncSent);
}

TEST(RuleRecordTest, EightBallPlayerListsKeepTheirSevenSlots) {
    EightBallRuleData rules;
    rules.LeftPlayerBalls = {1, 2, 0, 0, 0, 0, 7};
    rules.RightPlayerBalls = {9, 0, 0, 0, 0, 0, 0};
    // A snapshot has to be set, even an empty one, or packing fails.
    rules.SyncTurnData = SyncTurnData();
    const auto decoded = EightBallRuleData::Unpack(PackOk(rules)).Value();
    EXPECT_EQ(decoded.LeftPlayerBalls, rules.LeftPlayerBalls);
    EXPECT_EQ(decoded.RightPlayerBalls, rules.RightPlayerBalls);
}

// The foul has no length prefix of its own, unlike the ball entry and the nested snapshot, so its
// two integers follow the flags directly. The checked prefix adds up to 3 + 5 + 1 + 4 + 2 = 15
// bytes.
TEST(RuleRecordTest, SnookerFoulTravelsInPlaceAndEmptyListsAreOneByte) {
    SnookerRuleData rules;
    rules.SnookyFoul = SnookerFoul(SnookerFoulType::HitWrong, SnookerPenaltyType::Pink);
    rules.Balls = {SnookerBallData(4, BallState::Pocketed, true)};
    rules.SyncTurnData = SyncTurnData();
    const auto bytes = PackOk(rules);
    // IsTurnContinue, ShouldPassTurn, FirstBallType, Balls (one 3-byte entry), RespotBalls (empty),
    // four flags, then the foul as two compact integers.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 15),
              Hex("00 00 00 01 03 04 01 01 00 00 00 00 00 03 06"));
    const auto decoded = SnookerRuleData::Unpack(bytes).Value();
    EXPECT_EQ(decoded.SnookyFoul.Penalty, SnookerPenaltyType::Pink);
    EXPECT_EQ(decoded.Balls.at(0).BallId, 4);
}

} // namespace
} // namespace QuendraNetwork
