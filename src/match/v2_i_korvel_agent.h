#pragma once
#include <functional>
#include "match/agent_difficulty_type.h"
#include "records/web/game_type.h"

namespace Quendra {

class GameObject;
class KorvelBehaviour;
class V2KorvelPlayer;

// What the match asks of its computer opponent. The opponents live above the match, so the match owns
// this view and a builder hook the opponents register; the match never names an agent class.
class V2IKorvelAgent {
public:
    virtual ~V2IKorvelAgent() = default;
    // The computer's shot turn starts (break or normal shot).
    virtual void BeginNormalTurn() = 0;
    // The computer has the cue ball in hand; the match has placed the marker and set the allowed area.
    virtual void BeginRepositionTurn() = 0;
};

// Adds the agent of the game type to `container` and returns it as a component (none when the game type
// has no agent). Arguments: game type, difficulty, container, the player it plays for, posing as a person.
using KorvelAgentBuilderHook =
    std::function<KorvelBehaviour*(QuendraService::GameType, AgentDifficultyType, GameObject&, V2KorvelPlayer*, bool)>;

} // namespace Quendra
