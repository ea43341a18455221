/*
 * Fixes what counts as "equal" when two copies of realtime game state are compared. Cue data
 * answers yes or no, while snapshots and rule records answer with a mismatch type that tells how
 * far apart they are. Rule records look at their own fields first and then hand over to the
 * snapshot inside them, so the snapshot thresholds tested here also decide the outcome for rules.
 */
#include <gtest/gtest.h>

#include "records/realtime/cue_sync_data.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/realtime/snooker_rule_data.h"
#include "records/realtime/sync_turn_data.h"
#include "wire_test_util.h"

namespace QuendraNetwork {
namespace {

using Quendra::Quaternion;
using Quendra::Vector3;

TEST(CueSyncComparisonTest, PoseOnlyAndSignOfTheRotationMatters) {
    // The last two constructor arguments differ in the first check and are ignored. The rotation
    // is compared by component: negating all four gives the same orientation in space but still
    // counts as different. A position change of 0.01 is enough to differ.
    const Quaternion q = Quaternion::Euler(10.0f, 35.0f, 0.0f);
    const CueSyncData a({1.0f, 0.2f, -3.0f}, q, 0.1f, {0.0f, 0.0f});
    EXPECT_TRUE(a.IsEqualTo(CueSyncData({1.0f, 0.2f, -3.0f}, q, 0.9f, {0.3f, -0.2f})));
    EXPECT_FALSE(a.IsEqualTo(CueSyncData({1.0f, 0.2f, -3.0f}, Quaternion(-q.x, -q.y, -q.z, -q.w), 0.1f, {})));
    EXPECT_FALSE(a.IsEqualTo(CueSyncData({1.0f, 0.2f, -2.99f}, q, 0.1f, {})));
}

// Builds a ball from id and position, with defaults that keep state and rotation out of a case
// unless it names them.
TransformData Ball(std::int32_t id, Vector3 position, BallState state = BallState::OnTable,
                   Quaternion rotation = Quaternion::Identity()) {
    return TransformData(id, state, position, rotation);
}

TEST(SnapshotComparisonTest, FirstDifferenceDecides) {
    // Balls are paired by id, not by place in the list. A shift of 1.0 is still the ordinary
    // mismatch and 1.5 is the big one, so the cutoff lies between them, with 1.0 on the small
    // side.
    const SyncTurnData reference("p1", {Ball(0, {0, 0, 0}), Ball(1, {1, 0, 0}), Ball(2, {2, 0, 0})});
    const struct {
        const char* Name;
        SyncTurnData Other;
        SyncMismatchType Expected;
    } cases[] = {
        {"same balls in another order",
         SyncTurnData("p1", {Ball(2, {2, 0, 0}), Ball(0, {0, 0, 0}), Ball(1, {1, 0, 0})}), SyncMismatchType::OK},
        {"rotation ignored",
         SyncTurnData("p1", {Ball(0, {0, 0, 0}, BallState::OnTable, Quaternion::Euler(0, 90, 0)), Ball(1, {1, 0, 0}),
                             Ball(2, {2, 0, 0})}),
         SyncMismatchType::OK},
        {"moved by 1.0", SyncTurnData("p1", {Ball(0, {0, 0, 1}), Ball(1, {1, 0, 0}), Ball(2, {2, 0, 0})}),
         SyncMismatchType::TransformData},
        {"moved by 1.5", SyncTurnData("p1", {Ball(0, {0, 0, 1.5f}), Ball(1, {1, 0, 0}), Ball(2, {2, 0, 0})}),
         SyncMismatchType::BigTransformData},
        {"state differs in place",
         SyncTurnData("p1", {Ball(0, {0, 0, 0}, BallState::Pocketed), Ball(1, {1, 0, 0}), Ball(2, {2, 0, 0})}),
         SyncMismatchType::TransformData},
        {"ball missing", SyncTurnData("p1", {Ball(0, {0, 0, 0}), Ball(1, {1, 0, 0}), Ball(7, {2, 0, 0})}),
         SyncMismatchType::TransformData},
        {"list length", SyncTurnData("p1", {Ball(0, {0, 0, 0})}), SyncMismatchType::TransformData},
        {"player id wins over every ball", SyncTurnData("P1", {Ball(5, {9, 9, 9})}), SyncMismatchType::DifferentId},
    };
    for (const auto& c : cases) EXPECT_EQ(reference.IsEqualTo(c.Other), c.Expected) << c.Name;
}

TEST(SnapshotComparisonTest, DuplicateIdsMakeTheComparisonOneSided) {
    // The left side's balls drive the search, and a lookup by id stops at the first hit. From b,
    // the second ball 1 at x = 5 is measured against a's ball 1 at x = 0, a gap of 5, which is a
    // big mismatch rather than a missing ball.
    const SyncTurnData a("p", {Ball(1, {0, 0, 0}), Ball(2, {5, 0, 0})});
    const SyncTurnData b("p", {Ball(1, {0, 0, 0}), Ball(1, {5, 0, 0})});
    EXPECT_EQ(a.IsEqualTo(b), SyncMismatchType::TransformData);    // ball 2 is missing from b
    EXPECT_EQ(b.IsEqualTo(a), SyncMismatchType::BigTransformData); // b's second 1 meets a's first 1
}

// Returns a fresh, equal record on each call, so a test can change one field of a copy and know
// that this field alone caused the result.
EightBallRuleData SampleRules() {
    EightBallRuleData rules;
    rules.BallsOnTable = {1, 2, 3};
    rules.LeftPlayerBalls = {1, 2, 3, 0, 0, 0, 0};
    rules.RightPlayerBalls = std::vector<std::int32_t>(7, 0);
    rules.SyncTurnData = SyncTurnData("p1", {Ball(0, {0, 0, 0})});
    return rules;
}

TEST(RuleComparisonTest, RuleFieldsThenSnapshot) {
    const EightBallRuleData rules = SampleRules();
    EXPECT_EQ(rules.IsEqualTo(SampleRules()), SyncMismatchType::OK);

    EightBallRuleData syncSent = SampleRules();
    syncSent.SyncSent = true;
    EXPECT_EQ(rules.IsEqualTo(syncSent), SyncMismatchType::GameRules);

    EightBallRuleData listOrder = SampleRules();
    // Unlike the balls of a snapshot, this list is compared in order: the same three numbers
    // reversed are a rule mismatch.
    listOrder.BallsOnTable = {3, 2, 1};
    EXPECT_EQ(rules.IsEqualTo(listOrder), SyncMismatchType::GameRules);

    EightBallRuleData moved = SampleRules();
    // The rule fields still agree here, so the answer comes from the snapshot, where a shift of
    // 1.5 is a big mismatch.
    moved.SyncTurnData->BallArray[0].Position = {0, 0, 1.5f};
    EXPECT_EQ(rules.IsEqualTo(moved), SyncMismatchType::BigTransformData);
}

TEST(RuleComparisonTest, SnookerBallListsCompareEntryByEntry) {
    SnookerRuleData rules;
    rules.Balls = {SnookerBallData(1, BallState::OnTable, false), SnookerBallData(2, BallState::Pocketed, true)};
    rules.BallOnTypes = {SnookerBallType::Red};
    rules.SyncTurnData = SyncTurnData("p2", {Ball(1, {0.5f, 0, 0.25f})});
    // Both records are decoded from one byte sequence, so they share no storage and can be equal
    // only by content.
    const auto bytes = WireTest::PackOk(rules);
    const auto first = SnookerRuleData::Unpack(bytes).Value();
    const auto second = SnookerRuleData::Unpack(bytes).Value();
    EXPECT_EQ(first.IsEqualTo(second), SyncMismatchType::OK);

    SnookerRuleData respot = first;
    // Ball 2 was packed with its respot flag set; clearing that flag in one list entry is enough
    // for a rule mismatch.
    respot.Balls[1].RespotRequest = false;
    EXPECT_EQ(first.IsEqualTo(respot), SyncMismatchType::GameRules);
}

} // namespace
} // namespace QuendraNetwork
