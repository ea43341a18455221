/*
 * Runs the turns of a pool game as a chain of states, each of which prepares table and cue in
 * Enter and picks its successor in Proceed or TurnTimerRunout. What differs between eight-ball and
 * nine-ball comes from V2RuleGame<Rules>, as compile-time flags, follow-up states and static
 * steps. The states share SendTurnStart on the state manager: the shot states set it on leaving,
 * while the ball-in-hand states announce the turn themselves and clear it on leaving. So after a
 * foul the turn is announced on entering FaulReposition and not again on entering Gameplay.
 */
#include "match/v2_eight_ball_state.h"
#include "match/v2_nine_ball_state.h"

#include "match/v2_camera_manager.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_turns.h"
#include "match/v2_match_view.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_player_manager.h"
#include "match/v2_rule_state_support.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

namespace Quendra {

using S = V2RuleStateSupport;

namespace {
constexpr int Id(V2PoolStateType t) { return static_cast<int>(t); }
using T = V2PoolStateType;
} // namespace

template <class Rules>
void V2PoolState<Rules>::DisplayFoulMessage(int foul) {
    V2RuleGame<Rules>::DisplayFoulMessage(*this->mGameManager, foul);
}

// The flag is set even when the player keeps the turn, so a shot that leads on to Gameplay is
// announced there as a new turn start.
template <class Rules>
void V2PoolState<Rules>::ExitPassingTurn() {
    V2RuleState<Rules>::Exit();
    this->PassTurnIfLost();
    this->mStateManager->SendTurnStart = true;
}

template <class Rules>
int V2PoolState<Rules>::NextStateAfterShot(bool isBreak) {
    return V2RuleGame<Rules>::NextStateAfterShot(*this->mGameManager, *this->mRules, isBreak);
}

// 1: ball in hand behind the head string before the break.
template <class Rules>
void V2PoolBreakRepositionState<Rules>::Enter() {
    using Game = V2RuleGame<Rules>;
    V2PoolState<Rules>::Enter();
    V2MatchView& gm = *this->mGameManager;
    // Sent whatever the flag says, since this state opens a turn of its own.
    gm.Turns().SendTurnStart();
    const bool mine = S::IsMyTurn(gm);
    if (IngameUIBase* ui = gm.UI()) {
        S::BreakMessage(gm, ui->GetGoodLuckMessage(), 7.0f);
        if (Game::BreakingSound && mine) ui->PlaySound(SoundType::YouAreBreaking, true);
    }
    // Asks about the player who breaks, not the local one: on the opponent's turn it is the
    // opponent's newness that counts.
    const bool newUserBreaks = mine ? gm.IsNewUser() : gm.IsOpponentNewUser();
    if (newUserBreaks) {
        gm.Turns().ResetTable();
        // A new user gets no placement step: the state moves straight on to Break. The return
        // below matters, since going on would start a reposition and take the cue away after Break
        // had been asked for.
        Proceed();
        if constexpr (Game::AimsAfterNewUserBreak)
            if (V2CameraManager* cameras = gm.Cameras()) cameras->SwitchState(V2CamManagerState::Aim);
        if constexpr (Game::MarksLowestBall)
            if (this->mRules) this->mRules->StartLowestIndicator();
        return;
    }
    gm.Turns().StartEightballBreakReposition();
    if constexpr (Game::MarksLowestBall)
        if (this->mRules) this->mRules->StartLowestIndicator();
    this->DisableCue();
}
template <class Rules>
void V2PoolBreakRepositionState<Rules>::Exit() {
    V2PoolState<Rules>::Exit();
    // Enter has already announced this turn; a flag left true would make Break announce it again.
    this->mStateManager->SendTurnStart = false;
}
template <class Rules>
void V2PoolBreakRepositionState<Rules>::Proceed() {
    V2PoolState<Rules>::Proceed();
    this->mStateManager->ChangeState(Id(T::Break));
}
template <class Rules>
void V2PoolBreakRepositionState<Rules>::TurnTimerRunout() {
    V2PoolState<Rules>::TurnTimerRunout();
    // The pass is made here because this state's Exit, unlike that of the shot states, does not
    // make it. It comes before the state change so that the next Enter finds the other player in
    // turn.
    if (this->mGameManager->Players()) this->mGameManager->Players()->PassTurn();
    this->mStateManager->ChangeState(Id(V2RuleGame<Rules>::BreakRepositionRunout));
}

// 2: the break shot.
template <class Rules>
void V2PoolBreakState<Rules>::Enter() {
    V2PoolState<Rules>::Enter();
    V2MatchView& gm = *this->mGameManager;
    if (this->mStateManager->SendTurnStart) gm.Turns().SendTurnStart();
    // The pointer is null when the match's rules object is not of this game's class; the cue is
    // still handled then.
    if (Rules* rules = this->mRules) {
        if constexpr (V2RuleGame<Rules>::RacksOnBreak) rules->ResetTable();
        rules->BeginTurn();
        rules->SetBreakShot(true);
    }
    // Taken away first, so that it stays off unless the next call hands it over.
    this->DisableCue();
    this->EnableCueForThisPlayer();
    gm.Turns().BeginAgentTurnIfComputers();
}
template <class Rules>
void V2PoolBreakState<Rules>::Proceed() {
    V2PoolState<Rules>::Proceed();
    this->mStateManager->ChangeState(this->NextStateAfterShot(true));
}
template <class Rules>
void V2PoolBreakState<Rules>::TurnTimerRunout() {
    // The base shows the message and ends the turn in the rules. The pass itself is left to
    // ExitPassingTurn, which asks HasLostTurn, so it must not be made here too.
    V2PoolState<Rules>::TurnTimerRunout();
    this->mStateManager->ChangeState(Id(V2RuleGame<Rules>::BreakRunout));
}

// 3: a normal shot.
template <class Rules>
void V2PoolGameplayState<Rules>::Enter() {
    V2PoolState<Rules>::Enter();
    V2MatchView& gm = *this->mGameManager;
    // True after a previous shot, false after FaulReposition, which has sent its own turn start.
    if (this->mStateManager->SendTurnStart) gm.Turns().SendTurnStart();
    if (this->mRules) this->mRules->BeginTurn();
    this->DisableCue();
    this->EnableCueForThisPlayer();
    gm.Turns().BeginAgentTurnIfComputers();
}
template <class Rules>
void V2PoolGameplayState<Rules>::Proceed() {
    V2PoolState<Rules>::Proceed();
    this->mStateManager->ChangeState(this->NextStateAfterShot(false));
}
template <class Rules>
void V2PoolGameplayState<Rules>::TurnTimerRunout() {
    V2PoolState<Rules>::TurnTimerRunout();
    this->mStateManager->ChangeState(Id(T::FaulReposition));
}

// 4: ball in hand anywhere after a foul.
template <class Rules>
void V2PoolFaulRepositionState<Rules>::Enter() {
    V2PoolState<Rules>::Enter();
    this->mGameManager->Turns().SendTurnStart();
    this->mGameManager->Turns().StartEightballFreeReposition();
    if constexpr (V2RuleGame<Rules>::MarksLowestBall)
        if (this->mRules) this->mRules->StartLowestIndicator();
    this->DisableCue();
}
template <class Rules>
void V2PoolFaulRepositionState<Rules>::Exit() {
    V2PoolState<Rules>::Exit();
    this->mStateManager->SendTurnStart = false;
}
template <class Rules>
void V2PoolFaulRepositionState<Rules>::Proceed() {
    V2PoolState<Rules>::Proceed();
    this->mStateManager->ChangeState(Id(T::Gameplay));
}
template <class Rules>
void V2PoolFaulRepositionState<Rules>::TurnTimerRunout() {
    V2PoolState<Rules>::TurnTimerRunout();
    if (this->mGameManager->Players()) this->mGameManager->Players()->PassTurn();
    // Enters this same state again for the other player, so ball in hand changes sides for as long
    // as the clock keeps running out.
    this->mStateManager->ChangeState(Id(T::FaulReposition));
}

// 6: scoreboard.
template <class Rules>
void V2PoolGuiUpdateState<Rules>::Enter() {
    // The base Enter is left out on purpose of the sync: its TurnSync.Reset would wipe what the
    // current turn state is waiting for.
    if (IngameUIBase* ui = this->mGameManager->UI()) V2RuleGame<Rules>::InitScoreboard(*ui);
}

// The member templates are defined in this source file only, so a further rules type needs its own
// line below or its states will not link.
#define QUENDRA_POOL_FAMILY(Rules)                    \
    template class V2PoolState<Rules>;                \
    template class V2PoolBreakRepositionState<Rules>; \
    template class V2PoolBreakState<Rules>;           \
    template class V2PoolGameplayState<Rules>;        \
    template class V2PoolFaulRepositionState<Rules>;  \
    template class V2PoolGuiUpdateState<Rules>;
QUENDRA_POOL_FAMILY(V2EightBallRules)
QUENDRA_POOL_FAMILY(V2NineBallRules)
#undef QUENDRA_POOL_FAMILY

} // namespace Quendra
