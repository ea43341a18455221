// The nine-ball and carom rule records: what the rules send comes back whole, and a record with an
// out-of-range ball, list or value is dropped without touching the rules.
#include "match/v2_carom_rules.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "match/v2_nine_ball_rules.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "records/realtime/carom_rule_data.h"
#include "records/realtime/nine_ball_rule_data.h"

#include <functional>
#include <gtest/gtest.h>

namespace Quendra {
namespace {

using NineFoul = QuendraNetwork::NineBallFoul;

// Members are initialised in the order written, and that order matters: the engine must exist and
// be current before the game object for the match view is created.
struct RuleRecords : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    V2MatchView* gm = &V2MatchRig::Add(*GameObject::Create("GameManager"));
};

TEST_F(RuleRecords, NineBallRecordsRoundTripAndBadOnesAreDropped) {
    V2NineBallRules rules(gm);
    // The record is built from real events: the 1 is hit first and the 3 drops, so the 3 moves
    // from the table list to the pocketed list.
    rules.OnEvent(V2ShotEventKind::CueBallHitBall, 1);
    rules.OnEvent(V2ShotEventKind::BallPocketed, 3);
    const QuendraNetwork::NineBallRuleData sent = rules.GetNineBallRuleData();
    EXPECT_EQ(sent.BallsOnTable, (std::vector<std::int32_t>{1, 2, 4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(sent.PocketedBalls, std::vector<std::int32_t>{3});

    // This instance receives no events, so what it holds after the update came from the record.
    V2NineBallRules other(gm);
    ASSERT_TRUE(other.UpdateNineBallRuleData(sent));
    EXPECT_EQ(other.BallsOnTable(), rules.BallsOnTable());
    EXPECT_EQ(other.Verdict().FirstBallHitNumber, 1);
    EXPECT_FALSE(other.ShouldPassTurn());

    // Each entry spoils one field of an otherwise good record. Ball lists accept 1 to 9 without
    // repeats, so 10 and 0 test both edges, and 4 is refused because the record already lists it.
    const std::function<void(QuendraNetwork::NineBallRuleData&)> spoilers[] = {
        [](auto& r) { r.BallsOnTable.push_back(10); },
        [](auto& r) { r.BallsOnTable.push_back(0); },
        [](auto& r) { r.BallsOnTable.push_back(4); }, // twice
        [](auto& r) { r.RailedBalls.assign(12, 1); },
        [](auto& r) { r.PocketedBalls.push_back(-3); },
        [](auto& r) { r.LowestBallNumber = 11; },
        [](auto& r) { r.FirstBallHitNumber = -1; },
        [](auto& r) { r.FaulType = static_cast<NineFoul>(42); },
        [](auto& r) { r.PlayerGameResult = static_cast<QuendraNetwork::PlayerGameResultType>(7); },
    };
    for (const auto& spoil : spoilers) {
        // A fresh copy for each entry keeps one fault from hiding the next.
        QuendraNetwork::NineBallRuleData bad = sent;
        // These two changes are valid in themselves. They make the bad record differ from the
        // current state, so applying part of it before the refusal would show in ShouldPassTurn.
        bad.IsTurnContinue = !sent.IsTurnContinue;
        bad.ShouldPassTurn = true;
        spoil(bad);
        EXPECT_FALSE(other.UpdateNineBallRuleData(bad));
        EXPECT_EQ(other.BallsOnTable(), rules.BallsOnTable()) << "nothing applied";
        EXPECT_FALSE(other.ShouldPassTurn());
    }
}

TEST_F(RuleRecords, CaromRecordsRoundTripAndBadOnesAreDropped) {
    // The two instances start with opposite three-cushion settings, so IsThreeCushion turning true
    // below proves that the record carries the setting.
    V2CaromRules rules(gm, true);
    QuendraNetwork::CaromRuleData sent = rules.GetCaromRuleData();
    sent.RailHits = 3;
    sent.HitRedBall = true;
    sent.CurrentCueBall = QuendraNetwork::CaromBallType::Yellow;
    V2CaromRules other(gm, false);
    ASSERT_TRUE(other.UpdateCaromRuleData(sent));
    EXPECT_EQ(other.Verdict().RailHits, 3);
    EXPECT_TRUE(other.IsThreeCushion());
    EXPECT_EQ(other.CurrentCueBall(), QuendraNetwork::CaromBallType::Yellow);

    // Three rail hits were accepted above, while -1 and 1048576 are refused, so the count is
    // bounded on both sides. The enum entries use numbers outside the accepted values.
    const std::function<void(QuendraNetwork::CaromRuleData&)> spoilers[] = {
        [](auto& r) { r.RailHits = -1; },
        [](auto& r) { r.RailHits = 1 << 20; },
        [](auto& r) { r.CurrentCueBall = static_cast<QuendraNetwork::CaromBallType>(9); },
        [](auto& r) { r.OpponentCueBall = static_cast<QuendraNetwork::CaromBallType>(-2); },
        [](auto& r) { r.FaulType = static_cast<QuendraNetwork::CaromFoul>(3); },
    };
    for (const auto& spoil : spoilers) {
        QuendraNetwork::CaromRuleData bad = sent;
        // A valid change from true to false; HitRedBall staying true afterwards shows that the
        // refused record was not partly applied.
        bad.HitRedBall = false;
        spoil(bad);
        EXPECT_FALSE(other.UpdateCaromRuleData(bad));
        EXPECT_TRUE(other.Verdict().HitRedBall) << "nothing applied";
        EXPECT_EQ(other.Verdict().RailHits, 3);
    }
}

} // namespace
} // namespace Quendra
