#pragma once
#include <functional>
#include "platform/core/event.h"
#include "platform/core/vector3.h"
#include "platform/engine/routine.h"
#include "match/v2_match_turns.h"

namespace QuendraNetwork {
struct HitBallData;
struct CueSyncData;
struct SyncTurnData;
} // namespace QuendraNetwork

namespace Quendra {

class Rigidbody;

class GameObject;
class V2Ball;
class V2IGameRules;
class KorvelBehaviour;
class V2MatchView;
class V2MatchNetwork;
struct V2MatchParts;
class V2MatchSetup;

class V2CueBall;

// The match's shot flow: the table's ball reports routed to the rules and raised as events, shots of
// every seat, rest detection, the turn snapshot and the pool ball in hand. It is also what the states
// drive of the match (V2MatchTurns): the turn records go to the network, the rack and the computer to the
// set-up. Owned by the match orchestrator; its routines run on the orchestrator's object. Main thread only.
class V2ShotFlow : public V2MatchTurns {
public:
    // The network sends this client's moves; routines run on the host.
    V2ShotFlow(V2MatchView& view, V2MatchParts& parts, KorvelBehaviour& host, V2MatchNetwork& network,
               V2MatchSetup& setup)
        : mView(view), mParts(parts), mHost(host), mNetwork(network), mSetup(setup) {}

    // V2MatchTurns.
    void SendTurnStart() override;
    void ClientSendSyncTurn() override;
    void ApproveSync() override;
    void ResetTable() override;
    void StartEightballBreakReposition() override { StartPoolReposition(true); }
    void StartEightballFreeReposition() override { StartPoolReposition(false); }
    void StartSnookerReposition() override;
    void EndReposition(Vector3 position, std::function<void()> callback = {}) override;
    void SendRepositionSync(Vector3 position) override;
    void BeginAgentTurnIfComputers() override;
    void GetEnableConcede() override;

    // A new match: nothing reported yet.
    void Restart();

    void InformBallPocketed(GameObject* ball);
    void InformBallJumpOffTable(GameObject* ball);
    void InformCueBallPocketed();
    void InformCueBallJumpOffTable();
    void InformCueBallHit(GameObject* other, GameObject* cueBall);
    void InformCueBallHitRails();
    void InformBallHitRails(GameObject* ball);

    void HitCueBall(const QuendraNetwork::HitBallData& shot);
    void ApplyHitCueBall(const QuendraNetwork::HitBallData& shot);
    void ApplyCueSync(const QuendraNetwork::CueSyncData& pose);
    void OnShotApplied();
    void InformWebServerPlayerHitBall();
    bool IsAvailableToPlay() const;
    // The ball the turn's shot strikes: the white, or in a carom match the ball the carom rules name for
    // the turn (none until they name one). The one answer to it, for the readiness and the strike alike.
    V2CueBall* TurnCueBall() const;

    // Every ball body sleeps, as the rest check last found; a shot, a snapshot, a placement or a respot
    // marks the balls moving until the check finds them at rest again.
    bool AreBallsResting() const { return mBallsResting; }
    void MarkBallsMoving() { mBallsResting = false; }
    // Rest detection, once per physics step: every body asleep, or every body still for a while (a ball
    // wedged against a pocket jaw is kept awake by its contacts without moving).
    bool CheckBallsResting() const;
    bool AreBallsStill() const;
    static bool IsBodyStill(const Rigidbody& body);
    bool IsAnyBallBeingMoved() const;
    static constexpr int StillStepsToRest = 30;
    void FixedUpdate();
    // Routines stop with the object; a rest check cut short starts again once it is back.
    void OnDisable() { mRestRoutineRunning = false; }

    QuendraNetwork::SyncTurnData GetSyncTurnData() const;
    void ApplySyncTurn(const QuendraNetwork::SyncTurnData& data, bool setApproved);
    // A snapshot is on its way onto the table (waiting for the rest, or its balls still moving there): a
    // shot played now would strike a table half moved, and each side would move it at another step.
    bool IsApplyingSyncTurn() const { return mSyncTurnsApplying > 0; }

    bool IsPoolRepositionActive() const;
    void StartPoolReposition(bool breakArea);
    void ApplyStartReposition();
    void ApplyRepositionSync(Vector3 position);
    void ApplyEndReposition(Vector3 position, std::function<void()> callback);
    void ApplyRepositionHitBall(Vector3 position, const QuendraNetwork::HitBallData& shot);

private:
    // Table-less test scenes declare the rest the check would find.
    friend class V2MatchRig;

    void SelectTopCameraIfTracking();
    // The cue ball was pocketed or left the table: the practice replay, the rules, the camera, the event.
    void CueBallLeftPlay(void (V2IGameRules::*report)(), Event<>& raised);
    Routine RestRoutine();
    Routine ApplySyncTurnRoutine(QuendraNetwork::SyncTurnData data, bool setApproved);
    // The first ball of the table with that id; none when there is no such ball.
    V2Ball* BallWithId(int id) const;
    // The physics steps a ball's move to a snapshot pose takes (teleport, release, settle).
    static constexpr int kSyncSteps = 3;
    Routine RepositionHitBallRoutine(Vector3 position, QuendraNetwork::HitBallData shot);

    V2MatchView& mView;
    V2MatchParts& mParts;
    KorvelBehaviour& mHost;
    V2MatchNetwork& mNetwork;
    V2MatchSetup& mSetup;
    bool mBallsResting = false;
    bool mRestRoutineRunning = false;
    bool mFirstHitReported = false;
    // Shots struck since the match began, so a snapshot's late settling never undoes a newer shot.
    int mShotsApplied = 0;
    int mSyncTurnsApplying = 0;
};

} // namespace Quendra
