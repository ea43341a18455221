/*
 * Turns a game type and a difficulty into an initialised agent on the given container, and
 * installs that as the hook through which the match obtains its opponent. The stats come from the
 * class defaults; the caller's choices change only the difficulty and the think time.
 */
#include "opponents/korvel_agent_builder.h"

#include <string>
#include "frame/log/logger.h"
#include "match/v2_match_view.h"
#include "opponents/carom_agent.h"
#include "opponents/eight_ball_agent.h"
#include "opponents/nine_ball_agent.h"
#include "opponents/snooker_agent.h"
#include "opponents/three_cushion_agent.h"
#include "platform/engine/game_object.h"
#include "platform/json/json_enum_entry.h"

namespace Quendra {

using QuendraService::GameType;

KorvelAgent* KorvelAgentBuilder::BuildKorvelAgent(GameType gameType, AgentDifficultyType difficulty,
                                                  GameObject& container, V2KorvelPlayer* player,
                                                  bool isAIOpponentFromDatabase) const {
    // Valid values run from Easy up to but not including AgentDifficultyTypeMax. The replacement
    // happens before the stats are built, so they never carry an unknown difficulty.
    if (difficulty < AgentDifficultyType::Easy || difficulty >= AgentDifficultyType::AgentDifficultyTypeMax) {
        Logger::LogWarning("BuildKorvelAgent: unknown difficulty " + std::to_string(static_cast<int>(difficulty)) +
                           ", playing Medium");
        difficulty = AgentDifficultyType::Medium;
    }
    // The cast radius is passed as 0 because Initialize sets it from the cue ball. The longer
    // interval doubles each delay: the wait before a shot, twice a draw, is 1 to 2 seconds instead
    // of 0.5 to 1.
    const KorvelAgentStats stats(DEFAULT_AIM_SPEED, DEFAULT_ROTATION_SPEED, 0.0f, DEFAULT_HITCONE_ANGLE,
                                 isAIOpponentFromDatabase ? DEFAULT_ACTION_DELAY_PRETENDER_BOT_INTERVAL
                                                          : DEFAULT_ACTION_DELAY_HONEST_BOT_INTERVAL,
                                 DEFAULT_POWER_INTERVAL, DEFAULT_SPIN_CHANCE, difficulty);
    KorvelAgent* agent = nullptr;
    switch (gameType) {
    case GameType::EightBall: agent = container.AddComponent<EightBallAgent>(); break;
    case GameType::NineBall: agent = container.AddComponent<NineBallAgent>(); break;
    case GameType::Snooker: agent = container.AddComponent<SnookerAgent>(); break;
    case GameType::Carom: agent = container.AddComponent<CaromAgent>(); break;
    case GameType::ThreeCushion: agent = container.AddComponent<ThreeCushionAgent>(); break;
    // Returns before Initialize and before a component is added, so the container is left as it
    // was.
    default:
        Logger::Log("BuildKorvelAgent: gametype " + std::string(EnumName(gameType)) + " is not implemented.",
                    Logger::LogLevel::Always);
        return nullptr;
    }
    agent->Initialize(stats, player);
    return agent;
}

void KorvelAgentBuilder::Register() {
    // The lambda captures nothing and makes its builder per call, so the hook depends on no
    // object's lifetime. A null agent is passed on to the match.
    V2MatchView::AgentBuilder = [](GameType gameType, AgentDifficultyType difficulty, GameObject& container,
                                   V2KorvelPlayer* player, bool fromDatabase) -> KorvelBehaviour* {
        const KorvelAgentBuilder builder;
        return builder.BuildKorvelAgent(gameType, difficulty, container, player, fromDatabase);
    };
}

} // namespace Quendra
