#pragma once
#include <array>
#include "match/agent_difficulty_type.h"
#include "records/web/game_type.h"

namespace Quendra {

class GameObject;
class KorvelAgent;
class V2KorvelPlayer;

// Picks the agent class of a game type, adds it to its container with the default stats and initialises it.
class KorvelAgentBuilder {
public:
    static constexpr float DEFAULT_AIM_SPEED = 2.5f;
    static constexpr float DEFAULT_ROTATION_SPEED = 1.5f;
    static constexpr float DEFAULT_HITCONE_ANGLE = 75.0f;
    static constexpr float DEFAULT_SPIN_CHANCE = 0.5f;
    const std::array<int, 2> DEFAULT_POWER_INTERVAL{8, 16};
    const std::array<float, 2> DEFAULT_ACTION_DELAY_HONEST_BOT_INTERVAL{0.25f, 0.5f};
    const std::array<float, 2> DEFAULT_ACTION_DELAY_PRETENDER_BOT_INTERVAL{0.5f, 1.0f};

    // The new agent, or none for a game type without one (logged).
    KorvelAgent* BuildKorvelAgent(QuendraService::GameType gameType, AgentDifficultyType difficulty,
                                  GameObject& container, V2KorvelPlayer* player, bool isAIOpponentFromDatabase) const;
    // Hands the builder to the match (its agent hook).
    static void Register();
};

} // namespace Quendra
