#pragma once
#include <string>
#include "match/v2_pool_state.h"

namespace Quendra {

class IngameUIBase;
class V2EightBallRules;

// Eight-ball in the pool state family: a foul on the break racks again, and a lost frame names why.
template <>
struct V2RuleGame<V2EightBallRules> : V2PoolGame {
    static constexpr const char* SkipWarning = "Can't nts in Eightball";
    static constexpr bool LogsSteps = false;
    static constexpr bool WarnsTurnMismatch = false;
    static constexpr bool QuietNotices = true;
    static constexpr bool RacksOnBreak = true;
    static constexpr bool BreakingSound = true;
    static constexpr bool MarksLowestBall = false;
    static constexpr bool AimsAfterNewUserBreak = false;
    static constexpr StateType BreakRepositionRunout = StateType::BreakReposition;
    static constexpr StateType BreakRunout = StateType::BreakReposition;

    static bool TableReady(const V2MatchView&) { return true; }
    static void OpeningMessage(V2MatchView&) {}
    // A win with a foul on the last shot is a loss.
    static void SettleResult(V2MatchView& gm, V2EightBallRules* rules);
    static void DisplayFoulMessage(V2MatchView& gm, int foul);
    static int NextStateAfterShot(V2MatchView& gm, V2EightBallRules& rules, bool isBreak);
    static void InitScoreboard(IngameUIBase& ui);
    // The header of a foul, as this device's player or the opponent committed it; empty for no foul.
    static std::string FoulHeader(const V2MatchView& gm, int foul, bool own);
    // A shot that lost the frame names why: its foul, or the 8 down before the shooter's group.
    static void DisplayLossMessage(V2MatchView& gm, const V2EightBallRules& rules);
};

using V2EightBallState = V2PoolState<V2EightBallRules>;
// 0: waits for the opening snapshot to be approved.
using V2EightballStartState = V2RuleStartState<V2EightBallState>;
// 1: the breaker places the cue ball behind the head string.
using V2EightballBreakRepositionState = V2PoolBreakRepositionState<V2EightBallRules>;
// 2: the break shot.
using V2EightballBreakState = V2PoolBreakState<V2EightBallRules>;
// 3: a normal shot.
using V2EightballGameplayState = V2PoolGameplayState<V2EightBallRules>;
// 4: ball in hand anywhere after a foul.
using V2EightballFaulRepositionState = V2PoolFaulRepositionState<V2EightBallRules>;
// 5: the match has ended; reports the result unless the server's came first.
using V2EightballGameoverState = V2RuleGameoverState<V2EightBallState>;
// Global 6: sets up the scoreboard.
using V2EightballGuiUpdateState = V2PoolGuiUpdateState<V2EightBallRules>;

extern template class V2RuleState<V2EightBallRules>;
extern template class V2PoolState<V2EightBallRules>;
extern template class V2RuleStartState<V2EightBallState>;
extern template class V2PoolBreakRepositionState<V2EightBallRules>;
extern template class V2PoolBreakState<V2EightBallRules>;
extern template class V2PoolGameplayState<V2EightBallRules>;
extern template class V2PoolFaulRepositionState<V2EightBallRules>;
extern template class V2RuleGameoverState<V2EightBallState>;
extern template class V2PoolGuiUpdateState<V2EightBallRules>;

} // namespace Quendra
