#include "match/v2_game_rules_factory.h"

#include "match/v2_carom_rules.h"
#include "match/v2_carom_state.h"
#include "match/v2_korvel_game_manager.h"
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
constexpr int kFirstModuleCaromScore = 5;

template <class... States>
void AddStates(V2KorvelGameManager& gm) {
    (gm.GameStateManager->AddState(std::make_shared<States>(&gm)), ...);
}
} // namespace

bool V2GameRulesFactory::Build(V2KorvelGameManager& gm) {
    switch (gm.TheGameType) {
    case GameType::NineBall:
        gm.GameRules = std::make_shared<V2NineBallRules>(&gm);
        AddStates<V2NineBallStartState, V2NineBallBreakRepositionState, V2NineBallBreakState, V2NineBallGameplayState,
                  V2NineBallFaulRepositionState, V2NineBallGameoverState>(gm);
        gm.GameStateManager->AddGlobalState(std::make_shared<V2NineBallGuiUpdateState>(&gm));
        return true;
    case GameType::Snooker:
        gm.GameRules = std::make_shared<V2SnookerRules>(&gm);
        AddStates<V2SnookerStartState, V2SnookerRepositionState, V2SnookerGameplayState, V2SnookerGameoverState>(gm);
        gm.GameStateManager->AddGlobalState(std::make_shared<V2SnookerGuiUpdateState>(&gm));
        return true;
    case GameType::Carom:
    case GameType::ThreeCushion: {
        const bool threeCushion = gm.TheGameType == GameType::ThreeCushion;
        gm.GameRules = std::make_shared<V2CaromRules>(&gm, threeCushion);
        AddStates<V2CaromStartState, V2CaromBreakState, V2CaromGameplayState, V2CaromGameoverState>(gm);
        gm.GameStateManager->AddGlobalState(std::make_shared<V2CaromGuiUpdateState>(&gm));
        const auto match = gm.CurrentMatchData();
        const QuendraService::Bet bet = match ? match->Bet : QuendraService::Bet::Casual;
        // The first module's match is a short one.
        if (gm.GamePlayerManager)
            gm.GamePlayerManager->SetScore = gm.IsFirstTutorialModuleMatch() ? kFirstModuleCaromScore
                                             : threeCushion
                                                 ? QuendraNetwork::GameConstants::GetThreeCushionScoreLimit(bet)
                                                 : QuendraNetwork::GameConstants::GetCaromScoreLimit(bet);
        return true;
    }
    default: return false;
    }
}

void V2GameRulesFactory::BallsRested(V2KorvelGameManager& gm) {
    if (auto* nine = dynamic_cast<V2NineBallRules*>(gm.GameRules.get())) nine->BallsAreRestingNow();
    else if (auto* snooker = dynamic_cast<V2SnookerRules*>(gm.GameRules.get())) snooker->BallsAreRestingNow();
}

} // namespace Quendra
