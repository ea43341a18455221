/*
 * Checks eight-ball rulings at two levels. The first tests hand complete shots, written as short
 * lists of letter-coded events, straight to the judge and compare the verdict with a table of
 * expected outcomes. The fixture tests send the same kind of shot event by event through the
 * match's rules object, where the groups are kept on two player objects and the ruling falls at
 * the end of the turn. Both paths follow one order: reset the table, clear balls in earlier turns,
 * set the groups, then play the shot. The last tests cover ball numbers, legal targets and the
 * rule record that carries the state to another rules object.
 */
#include <gtest/gtest.h>
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "table/v2_pool_ball.h"

#include <memory>
#include <string>
#include <vector>
#include "match/v2_eight_ball_judge.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "records/realtime/eight_ball_rule_data.h"
#include "records/web/user_data.h"

namespace Quendra {
namespace {

using QuendraNetwork::EightBallType;
using Foul = QuendraNetwork::EightBallFoul;
using PGR = QuendraNetwork::PlayerGameResultType;

// One table event of a shot: 'h' cue ball hits ball n, 'p' ball n pocketed, 'o' ball n off the table,
// 'r' ball n reaches a cushion, 'C' cue ball pocketed, 'J' cue ball off the table, 'R' cue ball cushion.
struct Ev {
    char kind;
    // Stays 0 for the cue ball events, so they can be written as just {'C'}, {'J'} or {'R'}.
    int ball = 0;
};

// 'R' has no case of its own and takes the default, as does any letter not listed. A new event
// kind needs a case here and another in the fixture's Play.
V2ShotEventKind KindOf(char c) {
    switch (c) {
    case 'h': return V2ShotEventKind::CueBallHitBall;
    case 'p': return V2ShotEventKind::BallPocketed;
    case 'o': return V2ShotEventKind::BallLeftTable;
    case 'r': return V2ShotEventKind::BallHitRail;
    case 'C': return V2ShotEventKind::CueBallPocketed;
    case 'J': return V2ShotEventKind::CueBallLeftTable;
    default: return V2ShotEventKind::CueBallHitRail;
    }
}

// Keeps the events in list order, because order changes the ruling: {'R'}, {'h', 3} is
// HIT_RAIL_NONE, while {'h', 3}, {'R'} is no foul.
V2ShotEvents Shot(bool isBreak, const std::vector<Ev>& events) {
    V2ShotEvents shot;
    shot.IsBreak = isBreak;
    for (const Ev& e : events) shot.Add(KindOf(e.kind), e.ball);
    return shot;
}

// Cases are filled by position, so the field order must match the rows below. The first five
// fields set up the shot, the last four are the expected outcome.
struct Case {
    const char* name;
    bool isBreak;
    EightBallType shooterGroup;
    std::vector<int> cleared; // balls already off the table before the shot
    std::vector<Ev> events;
    Foul foul;
    PGR result;
    // False also when the shot ends the game, whether won or lost.
    bool lostTurn;
    // Differs from shooterGroup only where a pot on an open table settles the groups.
    EightBallType shooterGroupAfter;
};

constexpr auto S = EightBallType::Solids;
constexpr auto T = EightBallType::Stripes;
constexpr auto N = EightBallType::None;
// With these seven off the table, the 8 becomes the legal target for solids.
const std::vector<int> kSolidsGone{1, 2, 3, 4, 5, 6, 7};

// The referee alone: no engine, no players, only the shooter's group and the shot's events.
V2EightBallVerdict JudgeCase(V2EightBallJudge& judge, const Case& c) {
    // The turn order matters: a new turn is opened before each cleared ball, so that no two of
    // them count as pots of the same shot.
    judge.ResetTable();
    for (int n : c.cleared) { // clear balls outside the judged turn's bookkeeping
        judge.BeginTurn();
        judge.Apply({V2ShotEventKind::BallPocketed, n});
    }
    // Set after the reset and the clearing, so the judged shot starts from the case's own group
    // whatever those steps did to it.
    judge.SetShooterGroup(c.shooterGroup);
    return judge.Judge(Shot(c.isBreak, c.events));
}

// The rows pair near misses to pin down each limit. On the break, cushions by balls 2, 3, 4 and 2
// again count as three balls and the cue ball's own cushion adds none, so it is a foul; 2, 3, 4
// and 5 make four and pass. On an open table, potting 2 and then 12 gives the shooter stripes,
// since the last pot decides.
TEST(EightBallJudge, ShotsJudgedFromEventSequences) {
    const std::vector<Case> cases = {
        {"break pots one, two cushions: legal, breaker stays, table open",
         true,
         N,
         {},
         {{'h', 1}, {'p', 3}, {'r', 5}, {'r', 9}},
         Foul::NO_FAUL,
         PGR::NoResult,
         false,
         N},
        {"break, three balls railed",
         true,
         N,
         {},
         {{'h', 1}, {'r', 2}, {'r', 3}, {'r', 4}, {'r', 2}, {'R'}},
         Foul::HIT_RAIL_BREAK,
         PGR::NoResult,
         true,
         N},
        {"break, four balls railed",
         true,
         N,
         {},
         {{'h', 1}, {'r', 2}, {'r', 3}, {'r', 4}, {'r', 5}},
         Foul::NO_FAUL,
         PGR::NoResult,
         true,
         N},
        {"break touches nothing", true, N, {}, {{'R'}}, Foul::HIT_NONE, PGR::NoResult, true, N},
        {"break, 8 then cue ball", true, N, {}, {{'h', 1}, {'p', 8}, {'C'}}, Foul::BREAK_FAUL, PGR::NoResult, true, N},
        {"break, cue ball then 8", true, N, {}, {{'h', 1}, {'C'}, {'p', 8}}, Foul::BREAK_FAUL, PGR::NoResult, true, N},
        {"break, 8 alone", true, N, {}, {{'h', 1}, {'p', 8}}, Foul::BREAK_EIGHTBALL_POCKETED, PGR::NoResult, true, N},
        {"break, 8 then ball off",
         true,
         N,
         {},
         {{'h', 1}, {'p', 8}, {'o', 4}},
         Foul::BREAK_FAUL,
         PGR::NoResult,
         true,
         N},
        {"open table, 8 first", false, N, {}, {{'h', 8}, {'r', 8}}, Foul::HIT_BALL8, PGR::NoResult, true, N},
        {"open table, solid then stripe: last decides",
         false,
         N,
         {},
         {{'h', 2}, {'p', 2}, {'p', 12}},
         Foul::NO_FAUL,
         PGR::NoResult,
         false,
         T},
        {"open table, pot and cue ball pot: groups stay open",
         false,
         N,
         {},
         {{'h', 2}, {'p', 2}, {'C'}},
         Foul::CUEBALL_POCKETED,
         PGR::NoResult,
         true,
         N},
        {"wrong group first", false, S, {}, {{'h', 10}, {'p', 3}}, Foul::HIT_OTHER, PGR::NoResult, true, S},
        {"own ball potted", false, S, {}, {{'h', 3}, {'p', 3}}, Foul::NO_FAUL, PGR::NoResult, false, S},
        {"other group potted only", false, S, {}, {{'h', 3}, {'p', 12}}, Foul::NO_FAUL, PGR::NoResult, true, S},
        {"object ball railed, cue ball not: legal",
         false,
         S,
         {},
         {{'h', 3}, {'r', 3}},
         Foul::NO_FAUL,
         PGR::NoResult,
         true,
         S},
        {"cue ball railed only before contact",
         false,
         S,
         {},
         {{'R'}, {'h', 3}},
         Foul::HIT_RAIL_NONE,
         PGR::NoResult,
         true,
         S},
        {"cue ball railed after contact: legal",
         false,
         S,
         {},
         {{'h', 3}, {'R'}},
         Foul::NO_FAUL,
         PGR::NoResult,
         true,
         S},
        {"object ball off the table", false, S, {}, {{'h', 3}, {'o', 3}}, Foul::JUMP_OFF_TABLE, PGR::NoResult, true, S},
        {"legal 8 wins", false, S, kSolidsGone, {{'h', 8}, {'p', 8}}, Foul::NO_FAUL, PGR::Win, false, S},
        {"8 before group cleared loses",
         false,
         S,
         {1, 2, 3, 4, 5, 6},
         {{'h', 7}, {'p', 7}, {'p', 8}},
         Foul::NO_FAUL,
         PGR::Lost,
         false,
         S},
        {"legal 8 with the cue ball",
         false,
         S,
         kSolidsGone,
         {{'h', 8}, {'p', 8}, {'C'}},
         Foul::CUEBALL_POCKETED,
         PGR::Win,
         false,
         S},
        {"8 off the table loses", false, S, kSolidsGone, {{'h', 8}, {'o', 8}}, Foul::NO_FAUL, PGR::Lost, false, S},
        {"8 first while not legal", false, T, {}, {{'h', 8}}, Foul::HIT_BALL8, PGR::NoResult, true, T},
    };
    for (const Case& c : cases) {
        // A fresh judge for each row, so no group or pocketed ball carries over.
        V2EightBallJudge judge;
        const V2EightBallVerdict v = JudgeCase(judge, c);
        EXPECT_EQ(v.Foul8, c.foul) << c.name;
        EXPECT_EQ(v.Foul, c.foul != Foul::NO_FAUL) << c.name;
        EXPECT_EQ(v.Result, c.result) << c.name;
        EXPECT_EQ(v.TurnKept, !c.lostTurn) << c.name;
        EXPECT_EQ(v.GameOver, c.result != PGR::NoResult) << c.name;
        // A foul gives ball in hand only while the game goes on: the 8 potted together with the
        // cue ball is a foul, yet expects none because the game is over.
        EXPECT_EQ(v.BallInHand, c.foul != Foul::NO_FAUL && c.result == PGR::NoResult) << c.name;
        EXPECT_EQ(judge.ShooterGroup(), c.shooterGroupAfter) << c.name;
        // True only on the step from no group to a group; a shooter who already had one decides
        // nothing.
        EXPECT_EQ(v.GroupsDecided, c.shooterGroup == N && c.shooterGroupAfter != N) << c.name;
    }
}

TEST(EightBallJudge, VerdictOfTheWholeShot) {
    V2EightBallJudge judge;
    judge.ResetTable();
    // A legal 8 with the cue ball following it: the game ends and the fouled win is no win.
    V2EightBallJudge cleared = judge;
    // The solids are cleared on the copy, which leaves the first judge with a full table for the
    // break further down.
    cleared.SetShooterGroup(S);
    // Each solid is a complete legal shot of its own: ball n is hit first and then potted.
    for (int n : kSolidsGone) cleared.Judge(Shot(false, {{'h', n}, {'p', n}}));
    V2EightBallVerdict v = cleared.Judge(Shot(false, {{'h', 8}, {'p', 8}, {'C'}}));
    EXPECT_TRUE(v.GameOver);
    // ShooterWins takes the foul into account, whereas Result for this same shot is Win in the
    // table above.
    EXPECT_FALSE(v.ShooterWins);
    EXPECT_FALSE(v.BallInHand) << "no ball in hand once the game is over";
    v = judge.Judge(Shot(true, {{'h', 1}, {'p', 8}}));
    EXPECT_TRUE(v.Rerack) << "the 8 on the break puts the rack back";
    // The break left the table open, so potting the 2 makes the shooter solids and the opponent
    // stripes.
    v = judge.Judge(Shot(false, {{'h', 2}, {'p', 2}}));
    EXPECT_FALSE(v.Rerack);
    EXPECT_TRUE(v.Scored);
    EXPECT_TRUE(v.GroupsDecided);
    EXPECT_EQ(v.OpponentGroup, T);
    EXPECT_FALSE(judge.EndTurn().GroupsDecided) << "a second end of the same turn decides nothing again";
    // The shooter now has solids: 3 is a target, 12 belongs to the opponent, and 8 stays barred
    // while solids remain.
    EXPECT_TRUE(judge.CanHitBallNumber(3));
    EXPECT_FALSE(judge.CanHitBallNumber(12));
    EXPECT_FALSE(judge.CanHitBallNumber(8));
}

// Member order matters: the scope is built on the engine and ends before it, and the players and
// rules, declared last, are released first.
struct RulesFixture : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
    V2MatchView* gm = nullptr;
    std::shared_ptr<V2KorvelPlayer> p1, p2;
    std::shared_ptr<V2EightBallRules> rules;

    // The rules object is built on the match view and installed last, once the match kind and both
    // players are in place.
    void SetUp() override {
        gm = &V2MatchRig::Add(*GameObject::Create("GameManager"));
        V2MatchRig::SetKind(*gm, V2MatchKind::Hotseat);
        auto u1 = std::make_shared<QuendraService::UserData>();
        u1->UserId = "one";
        auto u2 = std::make_shared<QuendraService::UserData>();
        u2->UserId = "two";
        p1 = std::make_shared<V2KorvelPlayer>(u1, QuendraNetwork::ClientType::Player1, false,
                                              V2KorvelPlayer::PlayerControllerType::Player);
        p2 = std::make_shared<V2KorvelPlayer>(u2, QuendraNetwork::ClientType::Player2, false,
                                              V2KorvelPlayer::PlayerControllerType::Player);
        V2MatchRig::SetPlayers(
            *gm, std::make_shared<V2PlayerManager>(p1, p2, QuendraNetwork::ClientType::Player1, 0, true, true));
        rules = std::make_shared<V2EightBallRules>(gm);
        V2MatchRig::SetRules(*gm, rules);
    }

    // The same shot through the match's rules object, fed event by event as the table reports them.
    void Play(const Case& c) {
        // Reads only the set-up half of the case; the expected fields are ignored here, so callers
        // must check the outcome themselves. p1 is always the shooter.
        rules->ResetTable();
        for (int n : c.cleared) {
            rules->BeginTurn();
            rules->OnBallPocketedNumber(n);
        }
        // The rules take the groups from the players, so both seats are set before the judged turn
        // begins. An open table means None for both, without asking for an opposite.
        p1->PocketedBallType = c.shooterGroup;
        p2->PocketedBallType = c.shooterGroup == EightBallType::None
                                   ? EightBallType::None
                                   : V2EightBallRules::GetOppositeBallType(c.shooterGroup);
        // Closes off the last cleared ball, which would otherwise count as a pot of the judged
        // shot.
        rules->BeginTurn();
        rules->SetBreakShot(c.isBreak);
        for (const Ev& e : c.events) {
            switch (e.kind) {
            case 'h': rules->OnCueBallHitNumber(e.ball); break;
            case 'p': rules->OnBallPocketedNumber(e.ball); break;
            case 'o': rules->OnBallJumpOffTableNumber(e.ball); break;
            case 'r': rules->OnBallHitRailsNumber(e.ball); break;
            case 'C': rules->OnCueBallPocketed(); break;
            case 'J': rules->OnCueBallJumpOffTable(); break;
            case 'R': rules->OnCueBallHitRails(); break;
            }
        }
        // The ruling is made here, so results read after Play are final for the turn; ending the
        // game is a separate call.
        rules->EndTurn();
    }
};

TEST_F(RulesFixture, GroupDecisionReachesBothSeatsAndScores) {
    int scored = 0;
    // Added before Play, so the count covers the whole shot: two balls drop, yet the score is
    // reported once.
    const EventConnection scoreUpdatedListener = rules->OnScoreUpdated.Add([&] { ++scored; });
    Play({"", false, N, {}, {{'h', 2}, {'p', 2}, {'p', 12}}, Foul::NO_FAUL, PGR::NoResult, false, T});
    EXPECT_EQ(p1->PocketedBallType, T);
    EXPECT_EQ(p2->PocketedBallType, S);
    EXPECT_TRUE(rules->BallTypesDetermined());
    EXPECT_EQ(scored, 1);
    EXPECT_FALSE(rules->HasLostTurn());
}

// The seven solids are gone, so the 8 is legal, but the cue ball follows it. EndGame then writes
// the opposite results to the two players.
TEST_F(RulesFixture, EndGameTurnsAFouledWinIntoALoss) {
    Play({"", false, S, kSolidsGone, {{'h', 8}, {'p', 8}, {'C'}}, Foul::CUEBALL_POCKETED, PGR::Win, false, S});
    rules->EndGame();
    EXPECT_EQ(p1->PlayerGameResult, PGR::Lost);
    EXPECT_EQ(p2->PlayerGameResult, PGR::Win);
}

TEST_F(RulesFixture, LegalTargetsAndEventsOutsideATurn) {
    rules->ResetTable();
    rules->BeginTurn();
    // On an open table both groups may be hit first, but not the 8, and 0 is the cue ball's own
    // number.
    EXPECT_TRUE(rules->CanHitBallNumber(3));
    EXPECT_TRUE(rules->CanHitBallNumber(12));
    EXPECT_FALSE(rules->CanHitBallNumber(8));
    EXPECT_FALSE(rules->CanHitBallNumber(0));
    rules->EndTurn();
    rules->OnCueBallPocketed(); // not judged any more
    // The turn ended without any contact, so HIT_NONE stands; a late event must not turn it into
    // CUEBALL_POCKETED.
    EXPECT_EQ(rules->FaulType(), Foul::HIT_NONE);
    // The number comes from the ball's pool-ball identity; a plain object or an out-of-set number is none.
    GameObject* named = GameObject::Create("Ball_12");
    named->AddComponent<V2PoolBall>();
    GameObject* stray = GameObject::Create("Ball_16");
    stray->AddComponent<V2PoolBall>();
    GameObject* cue = GameObject::Create("BallWhite");
    cue->AddComponent<V2CueBall>();
    EXPECT_EQ(V2EightBallRules::BallNumberOf(named), 12);
    EXPECT_EQ(V2EightBallRules::BallNumberOf(stray), -1);
    EXPECT_EQ(V2EightBallRules::BallNumberOf(cue), 0);
    // The name alone would give 3, but without a ball component the object has no number.
    EXPECT_EQ(V2EightBallRules::BallNumberOf(GameObject::Create("Ball_3")), -1);
}

TEST_F(RulesFixture, RuleRecordRoundTripsAndBadRecordsAreDropped) {
    Play({"", false, N, {}, {{'h', 2}, {'p', 2}}, Foul::NO_FAUL, PGR::NoResult, false, S});
    const QuendraNetwork::EightBallRuleData record = rules->GetEightBallRuleData();
    // The potted 2 is taken out, the rest move up, and a 0 fills the list back to seven entries.
    EXPECT_EQ(record.LeftPlayerBalls, (std::vector<int>{1, 3, 4, 5, 6, 7, 0}));
    EXPECT_EQ(record.PocketedBalls, std::vector<int>{2});
    auto other = std::make_shared<V2EightBallRules>(gm);
    EXPECT_TRUE(other->UpdateEightBallRuleData(record));
    EXPECT_EQ(other->BallsOnTable(), rules->BallsOnTable());

    // Each bad record starts from a new copy of the good one, so a single altered field causes
    // each refusal: an unknown ball 99, a list of three instead of seven, and an undefined foul
    // value.
    QuendraNetwork::EightBallRuleData bad = record;
    bad.BallsOnTable.push_back(99);
    EXPECT_FALSE(other->UpdateEightBallRuleData(bad));
    bad = record;
    bad.LeftPlayerBalls.resize(3);
    EXPECT_FALSE(other->UpdateEightBallRuleData(bad));
    bad = record;
    bad.FaulType = static_cast<Foul>(42);
    EXPECT_FALSE(other->UpdateEightBallRuleData(bad));
    // Still the state from the good record: a refused record must change nothing.
    EXPECT_EQ(other->PocketedBalls(), std::vector<int>{2});
}

} // namespace
} // namespace Quendra
