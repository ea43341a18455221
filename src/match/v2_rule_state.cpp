/*
 * Provides the turn loop shared by eight-ball, nine-ball, snooker and carom, with the start and
 * game-over states on top. Update runs a sync step that calls the virtual Proceed, and the
 * concrete state then changes to its successor. Notices from outside are filtered by turn number
 * before they reach TurnTimerRunout or TurnSkipped. Differences between games are read from
 * V2RuleGame<Rules>, mostly at compile time, and TurnSync on the state manager is cleared on both
 * entering and leaving a state.
 */
#include "match/v2_rule_state.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "match/v2_carom_rules.h"
#include "match/v2_carom_state.h"
#include "match/v2_eight_ball_rules.h"
#include "match/v2_eight_ball_state.h"
#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_nine_ball_state.h"
#include "match/v2_player_manager.h"
#include "match/v2_rule_state_support.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_snooker_state.h"
#include "match/v2_state_manager.h"
#include "match/ingame_ui_base.h"

namespace Quendra {

using S = V2RuleStateSupport;

namespace {
// The level of the notices a game writes for events that cannot happen in a state.
template <class Game>
constexpr Logger::LogLevel NoticeLevel() {
    return Game::QuietNotices ? Logger::LogLevel::Debug_5 : Logger::LogLevel::Always;
}
} // namespace

template <class Rules>
V2RuleState<Rules>::V2RuleState(StateType type, V2MatchView* gameManager)
    : mStateType(type), mGameManager(gameManager) {
    if (gameManager) {
        // Read once and kept, so the game manager must have its state manager and rules in place
        // before it builds the states.
        mStateManager = gameManager->States();
        mRules = dynamic_cast<Rules*>(gameManager->Rules());
    }
}

template <class Rules>
const char* V2RuleState<Rules>::Name() const {
    // The enum value is the index, so StateNames must list the names in enum order: in pool,
    // Gameplay is 3 and so is its name's position.
    return Game::StateNames[static_cast<int>(mStateType)];
}

template <class Rules>
void V2RuleState<Rules>::Enter() {
    if constexpr (Game::LogsSteps) S::Log(Name(), "Enter");
    // Clears what the previous state left, so a derived Enter that requests a sync must call this
    // first.
    mStateManager->TurnSync.Reset();
}

template <class Rules>
void V2RuleState<Rules>::Exit() {
    if constexpr (Game::LogsSteps) S::Log(Name(), "Exit");
    mStateManager->TurnSync.Reset();
}

template <class Rules>
void V2RuleState<Rules>::Proceed() {
    if constexpr (Game::LogsSteps) S::Log(Name(), "Proceed");
}

template <class Rules>
void V2RuleState<Rules>::Update() {
    // Proceed is virtual, so the step ends in the concrete state's version.
    S::SyncStep(
        *mGameManager, [this] { return Game::TableReady(*mGameManager); }, [this] { Proceed(); });
}

template <class Rules>
void V2RuleState<Rules>::RepositionUpdate() {
    S::SyncStep(
        *mGameManager, [this] { return Game::TableReady(*mGameManager); }, [this] { Proceed(); }, true);
}

template <class Rules>
void V2RuleState<Rules>::NotifyTurnTimerRunout(int turnNumber) {
    // A notice for another turn is dropped: with TurnNumber at 5, a run-out reported for turn 4
    // does nothing. Otherwise a late notice would end the turn of a player who has only just
    // begun.
    const bool current =
        Game::WarnsTurnMismatch ? S::IsCurrentTurn(*mGameManager, turnNumber) : turnNumber == mStateManager->TurnNumber;
    if (current) TurnTimerRunout();
}

template <class Rules>
void V2RuleState<Rules>::NotifyTurnSkipped(int turnNumber) {
    // The branch is chosen at compile time, so a game needs a SkipWarning only when it cannot be
    // skipped.
    if constexpr (!Game::CanSkip) Logger::LogWarning(Game::SkipWarning);
    else if (S::IsCurrentTurn(*mGameManager, turnNumber)) TurnSkipped();
}

template <class Rules>
void V2RuleState<Rules>::NotifyTurnChanged(bool isMyTurn, bool isHotseat) {
    DisplayWhoseTurnMessage(isMyTurn, isHotseat);
}

template <class Rules>
void V2RuleState<Rules>::TurnTimerRunout() {
    // Derived states call this first and change state afterwards, so the rules have ended the turn
    // before Exit asks them whether it was lost.
    DisplayTimerRunoutMessage();
    if (mRules) mRules->EndTurn();
}

template <class Rules>
void V2RuleState<Rules>::DisplayWhoseTurnMessage(bool isMyTurn, bool isHotseat) {
    S::DisplayWhoseTurnMessage(*mGameManager, isMyTurn, isHotseat);
}

template <class Rules>
void V2RuleState<Rules>::DisplayTimerRunoutMessage() {
    // The first text addresses the player whose time ran out, the second the one who takes over.
    if (Game::RunoutGivesBallInHand)
        S::DisplayTimerRunoutMessage(*mGameManager, S::Named("ID_HeHasBallHand", *mGameManager),
                                     Localization::Localize("ID_YouHaveBallHand"));
    else
        S::DisplayTimerRunoutMessage(*mGameManager, Localization::Localize("ID_LostYourTurn"),
                                     Localization::Localize("ID_YourTurn"));
}

template <class Rules>
void V2RuleState<Rules>::EnableCueForThisPlayer() {
    S::EnableCueForThisPlayer(*mGameManager);
}

template <class Rules>
void V2RuleState<Rules>::DisableCue() {
    mGameManager->Commands().DisableCue();
}

template <class Rules>
void V2RuleState<Rules>::PassTurnIfLost() {
    // With no rules object or no player manager the turn stays where it is.
    if (mRules && mRules->HasLostTurn() && mGameManager->Players()) mGameManager->Players()->PassTurn();
}

// 0: start.
template <class Family>
void V2RuleStartState<Family>::Enter() {
    Family::Enter();
    V2MatchView& gm = *this->mGameManager;
    S::StopWandering(gm);
    // Has to follow Family::Enter, which resets TurnSync and would discard the request. The
    // request is what lets Update reach Proceed before a shot has been played.
    this->mStateManager->TurnSync.Request();
    this->DisableCue();
    Family::Game::OpeningMessage(gm);
    if (IngameUIBase* ui = gm.UI()) ui->OpponentArrived = true;
}

template <class Family>
void V2RuleStartState<Family>::Proceed() {
    Family::Proceed();
    this->mStateManager->ChangeState(static_cast<int>(Family::Game::AfterStart));
}

template <class Family>
void V2RuleStartState<Family>::TurnTimerRunout() {
    // Replaces the family's version without calling it, so no message appears and the rules do not
    // end a turn.
    Logger::LogWarning("Timer can't run out in StartState", NoticeLevel<typename Family::Game>());
}

template <class Family>
void V2RuleStartState<Family>::TurnSkipped() {
    Logger::LogWarning("Can't skip turn in StartState", NoticeLevel<typename Family::Game>());
}

// Game over.
template <class Family>
void V2RuleGameoverState<Family>::Enter() {
    Family::Enter();
    // Settling is handed over as a callback, so EnterGameOver decides whether it runs. The rules
    // go in as a pointer that may be null, which SettleResult has to allow for.
    S::EnterGameOver(*this->mGameManager, [this] { Family::Game::SettleResult(*this->mGameManager, this->mRules); });
}

template <class Family>
void V2RuleGameoverState<Family>::Proceed() {
    // Changes to no other state: the match ends here, and the state's empty Update never calls
    // this.
    Family::Proceed();
}

template <class Family>
void V2RuleGameoverState<Family>::TurnTimerRunout() {
    Logger::LogWarning("TurnTimerRunout can't happen in Game Over state", NoticeLevel<typename Family::Game>());
}

template <class Family>
void V2RuleGameoverState<Family>::TurnSkipped() {
    Logger::LogWarning("TurnSkipped can't happen in Game Over state", NoticeLevel<typename Family::Game>());
}

// The members are defined in this source file only, so a new rules game must be added to the list
// below with its family, or it will not link.
#define QUENDRA_RULE_FAMILY(Rules, Family)   \
    template class V2RuleState<Rules>;       \
    template class V2RuleStartState<Family>; \
    template class V2RuleGameoverState<Family>;
QUENDRA_RULE_FAMILY(V2EightBallRules, V2EightBallState)
QUENDRA_RULE_FAMILY(V2NineBallRules, V2NineBallState)
QUENDRA_RULE_FAMILY(V2SnookerRules, V2SnookerState)
QUENDRA_RULE_FAMILY(V2CaromRules, V2CaromState)
#undef QUENDRA_RULE_FAMILY

} // namespace Quendra
