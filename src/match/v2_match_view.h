#pragma once
#include <memory>
#include <vector>
#include "match/v2_i_korvel_agent.h"
#include "match/v2_match_kind.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "records/web/match_type.h"
#include "table/v2_table_events.h"

namespace QuendraService {
struct MatchData;
} // namespace QuendraService

namespace QuendraNetwork {
struct SyncTurnData;
} // namespace QuendraNetwork

namespace Quendra {

class GameObject;
class IItemChargeCounter;
class IngameUIBase;
class IngameUIManager;
struct ObjectTemplate;
class SettingsManager;
class SynchronizedOrbiter;
class Transform;
class V2BallIndicator;
class V2CameraManager;
class V2Cue;
class V2CueBall;
class V2EightballReposition;
class V2IGameRules;
class V2IKorvelAgent;
class V2Instantiator;
class V2MatchCommands;
class V2MatchTurns;
class V2MatchMode;
class V2MultiSessionClient;
class V2PlayerManager;
class V2SnookerReposition;
class V2StateManager;
class WebApiConnection;

// The match as the parts above it (interface, modes, opponents, inventory, content) read it: the kind, game
// type (TheGameType(), with PocketlessGameType()), players and turn, whether it started or is over, the balls, and
// the match parts those modules drive. Changes go through Commands(). The match orchestrator is the one
// implementation; a Ref<V2MatchView> names it like any component. Main thread only.
class V2MatchView : public V2TableEvents {
public:
    virtual V2MatchKind Kind() const = 0;
    bool Is(V2MatchKind kind) const { return Kind() == kind; }
    // Practice, solo challenge or tutorial: one player, no peer, no rules of a game type.
    bool IsSinglePlayer() const {
        const V2MatchKind kind = Kind();
        return kind == V2MatchKind::Practice || kind == V2MatchKind::SoloChallenge || kind == V2MatchKind::Tutorial;
    }
    // Played over the game server: the opponent waits there, so nothing on this side stops the match.
    bool IsLive() const { return Kind() == V2MatchKind::Online; }
    // Eight-ball or nine-ball (PocketlessGameType() marks carom and three-cushion).
    bool IsPoolGame() const {
        const QuendraService::GameType game = TheGameType();
        return game == QuendraService::GameType::EightBall || game == QuendraService::GameType::NineBall;
    }
    // The service's match type (normal, friendly, tournament, versus the computer...).
    virtual QuendraService::MatchType TypeOfMatch() const = 0;

    // The seats and whose turn it is; Players() is null before the match set its players up.
    virtual V2PlayerManager* Players() const = 0;
    bool IsMyTurn() const;
    virtual bool IsStarted() const = 0;
    virtual bool IsOver() const = 0;

    // The ball objects of the table, cue ball(s) included, and the table's parts (each may be absent).
    virtual const std::vector<Ref<GameObject>>& Balls() const = 0;
    virtual V2CueBall* CueBall() const = 0;
    virtual V2EightballReposition* PoolReposition() const = 0;
    virtual V2SnookerReposition* SnookerReposition() const = 0;
    virtual V2MatchMode* MatchMode() const = 0;
    // The table of the match's game type once built, or null.
    virtual GameObject* Table() const = 0;
    // What builds and destroys the table of each game type, or null in a scene without one.
    virtual V2Instantiator* TableBuilder() const = 0;
    // The target colliders of the table, made on first use; null when the table has none.
    virtual GameObject* ActiveAIColliders() = 0;
    // The marker the nine-ball rules put on the lowest ball, or null.
    virtual V2BallIndicator* BallIndicator() const = 0;
    // The snapshot of every ball and the turn, as the turn record carries it.
    virtual QuendraNetwork::SyncTurnData GetSyncTurnData() const = 0;
    // The pick-up collider each practice ball gets.
    virtual const ObjectTemplate& PracticeBallColliderTemplate() const = 0;

    // The match's parts (each may be absent in a scene without it).
    virtual V2IGameRules* Rules() const = 0;
    virtual V2StateManager* States() const = 0;
    virtual V2Cue* CueStick() const = 0;
    virtual V2CameraManager* Cameras() const = 0;
    // The aim rig's render-scale copy, and the marker the cue places where its shot ray meets a ball.
    virtual SynchronizedOrbiter* CueOrbiter() const = 0;
    virtual Transform* CueHelp() const = 0;
    virtual Ref<IngameUIManager> Interface() const = 0;
    // The in-match interface as the match sees it, or null when the scene has none.
    virtual IngameUIBase* UI() const = 0;
    virtual WebApiConnection* Web() const = 0;
    virtual SettingsManager* Settings() const = 0;
    virtual V2MultiSessionClient* Session() const = 0;
    virtual IItemChargeCounter* ItemCharges() const = 0;
    virtual V2IKorvelAgent* Agent() const = 0;
    virtual KorvelBehaviour* DeveloperHarness() const = 0;
    // The session's match data; none when the scene runs without a session.
    virtual std::shared_ptr<QuendraService::MatchData> CurrentMatchData() const = 0;

    // Turn and shot state as the interface shows it.
    virtual bool IsCueEnabled() const = 0;
    virtual bool IsAvailableToPlay() const = 0;
    virtual bool IsPoolRepositionActive() const = 0;
    virtual bool IsPreciseAimOn() const = 0;
    virtual bool IsTurnTimerExpired() const = 0;
    virtual bool IsSyncApproved() const = 0;
    virtual bool IsNewUser() const = 0;
    virtual bool IsOpponentNewUser() const = 0;
    virtual int ChallengeTokens() const = 0;

    virtual V2MatchCommands& Commands() = 0;
    // What the match's states drive: turn records, the rack, ball in hand, the computer's turn.
    virtual V2MatchTurns& Turns() = 0;

    // Registered by the computer opponents; without it a versus-computer match has no agent.
    static KorvelAgentBuilderHook AgentBuilder;

    // Ball events, raised after the rules heard of them.
    Event<GameObject*> BallPocketed;
    Event<GameObject*> BallJumpOffTable;
    Event<> CueBallPocketed;
    Event<> CueBallJumpOffTable;
    // A moving cue ball touched another ball (other, cue ball); a ball touched a cushion.
    Event<GameObject*, GameObject*> CueBallHitBall;
    Event<GameObject*> BallHitRails;
    Event<> RepositionStarted;
    Event<> RepositionEnded;

protected:
    V2MatchView() = default;
};

} // namespace Quendra
