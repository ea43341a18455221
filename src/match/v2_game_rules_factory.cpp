/*
 * Equips a match with its rules object, its states and, for the carom games, its end score. Build
 * switches on the game type and writes into the shared match parts, whose state manager must
 * already exist because it is dereferenced at once. BallsRested later finds the concrete rules
 * again by their type.
 */
#include "match/v2_game_rules_factory.h"

#include "match/v2_carom_rules.h"
#include "match/v2_carom_state.h"
#include "match/v2_match_parts.h"
#include "match/v2_match_view.h"
#include "match/v2_nine_ball_rules.h"
#include "match/v2_nine_ball_state.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_rules.h"
#include "match/v2_snooker_state.h"
#include "match/v2_state_manager.h"
#include "records/realtime/game_constants.h"
#include "records/web/match_data.h"

namespace Quendra {

using QuendraService::GameType;

namespace {
// Applies to carom and three-cushion alike and takes precedence over the limit that depends on the
// bet.
constexpr int kFirstModuleCaromScore = 5;

// Makes one state of each listed type and registers them in the order of the list.
template <class... States>
void AddStates(V2MatchView& gm, V2StateManager& states) {
    (states.AddState(std::make_shared<States>(&gm)), ...);
}
} // namespace

bool V2GameRulesFactory::Build(V2MatchView& gm, V2MatchParts& parts) {
    V2StateManager& states = *parts.GameStateManager;
    switch (gm.TheGameType()) {
    case GameType::NineBall:
        parts.GameRules = std::make_shared<V2NineBallRules>(&gm);
        AddStates<V2NineBallStartState, V2NineBallBreakRepositionState, V2NineBallBreakState, V2NineBallGameplayState,
                  V2NineBallFaulRepositionState, V2NineBallGameoverState>(gm, states);
        // Registered apart from the others because a global state is updated every frame,
        // whichever state is current.
        states.AddGlobalState(std::make_shared<V2NineBallGuiUpdateState>(&gm));
        return true;
    case GameType::Snooker:
        parts.GameRules = std::make_shared<V2SnookerRules>(&gm);
        AddStates<V2SnookerStartState, V2SnookerRepositionState, V2SnookerGameplayState, V2SnookerGameoverState>(
            gm, states);
        states.AddGlobalState(std::make_shared<V2SnookerGuiUpdateState>(&gm));
        return true;
    case GameType::Carom:
    // Both games share rules and states; the flag passed to the rules and the score limit are what
    // sets them apart.
    case GameType::ThreeCushion: {
        const bool threeCushion = gm.TheGameType() == GameType::ThreeCushion;
        parts.GameRules = std::make_shared<V2CaromRules>(&gm, threeCushion);
        AddStates<V2CaromStartState, V2CaromBreakState, V2CaromGameplayState, V2CaromGameoverState>(gm, states);
        states.AddGlobalState(std::make_shared<V2CaromGuiUpdateState>(&gm));
        const auto match = gm.CurrentMatchData();
        // Without match data the limit is that of a casual match.
        const QuendraService::Bet bet = match ? match->Bet : QuendraService::Bet::Casual;
        // The first module's match is a short one.
        if (parts.GamePlayerManager)
            parts.GamePlayerManager->SetScore = parts.IsFirstTutorialModuleMatch() ? kFirstModuleCaromScore
                                                : threeCushion
                                                    ? QuendraNetwork::GameConstants::GetThreeCushionScoreLimit(bet)
                                                    : QuendraNetwork::GameConstants::GetCaromScoreLimit(bet);
        return true;
    }
    // The parts are left untouched, so the caller can still set up the match in another way.
    default: return false;
    }
}

// Carom rules match neither cast, and a match without rules gives null in both, so nothing happens
// in those cases.
void V2GameRulesFactory::BallsRested(V2MatchView& gm) {
    if (auto* nine = dynamic_cast<V2NineBallRules*>(gm.Rules())) nine->BallsAreRestingNow();
    else if (auto* snooker = dynamic_cast<V2SnookerRules*>(gm.Rules())) snooker->BallsAreRestingNow();
}

} // namespace Quendra
