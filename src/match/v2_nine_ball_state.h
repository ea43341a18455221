#pragma once
#include "match/v2_pool_state.h"

namespace Quendra {

class IngameUIBase;
class V2NineBallRules;

// Nine-ball in the pool state family: the turn loop also waits for a 9 to be put back, ball in hand
// shows the lowest ball, and a run-out during the break gives the ball in hand anywhere.
template <>
struct V2RuleGame<V2NineBallRules> : V2PoolGame {
    static constexpr const char* SkipWarning = "Can't nts in NineBall";
    static constexpr bool LogsSteps = true;
    static constexpr bool WarnsTurnMismatch = true;
    static constexpr bool QuietNotices = true;
    static constexpr bool RacksOnBreak = false;
    static constexpr bool BreakingSound = false;
    static constexpr bool MarksLowestBall = true;
    static constexpr bool AimsAfterNewUserBreak = true;
    static constexpr StateType BreakRepositionRunout = StateType::FaulReposition;
    static constexpr StateType BreakRunout = StateType::FaulReposition;

    // A 9 to be put back has been put back.
    static bool TableReady(const V2MatchView& gm);
    static void OpeningMessage(V2MatchView&) {}
    // A nine-ball result is the shooter's.
    static void SettleResult(V2MatchView& gm, V2NineBallRules* rules);
    static void DisplayFoulMessage(V2MatchView& gm, int foul);
    static int NextStateAfterShot(V2MatchView& gm, V2NineBallRules& rules, bool isBreak);
    static void InitScoreboard(IngameUIBase& ui);
};

using V2NineBallState = V2PoolState<V2NineBallRules>;
using V2NineBallStartState = V2RuleStartState<V2NineBallState>;
using V2NineBallBreakRepositionState = V2PoolBreakRepositionState<V2NineBallRules>;
using V2NineBallBreakState = V2PoolBreakState<V2NineBallRules>;
using V2NineBallGameplayState = V2PoolGameplayState<V2NineBallRules>;
using V2NineBallFaulRepositionState = V2PoolFaulRepositionState<V2NineBallRules>;
using V2NineBallGameoverState = V2RuleGameoverState<V2NineBallState>;
using V2NineBallGuiUpdateState = V2PoolGuiUpdateState<V2NineBallRules>;

extern template class V2RuleState<V2NineBallRules>;
extern template class V2PoolState<V2NineBallRules>;
extern template class V2RuleStartState<V2NineBallState>;
extern template class V2PoolBreakRepositionState<V2NineBallRules>;
extern template class V2PoolBreakState<V2NineBallRules>;
extern template class V2PoolGameplayState<V2NineBallRules>;
extern template class V2PoolFaulRepositionState<V2NineBallRules>;
extern template class V2RuleGameoverState<V2NineBallState>;
extern template class V2PoolGuiUpdateState<V2NineBallRules>;

} // namespace Quendra
