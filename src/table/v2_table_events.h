#pragma once
#include <vector>
#include "frame/audio/ingame_audio_manager.h"
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/vector3.h"
#include "records/web/game_type.h"

namespace Quendra {

class GameObject;
class V2BallIndicator;
class V2CueBall;
class V2TableRoot;

// What the table tells the match it sits in, and the little of the match its balls read: the rest, the
// game type, the sound player and the respot waits. Each flag has one owner and is read here only. The
// table knows the match only through this; the match's orchestrator is the one implementation, so a
// ball holds a handle to it like to any component. Main thread only.
class V2TableEvents : public KorvelBehaviour {
public:
    // Every ball body sleeps: the match's rest check says so; shots, snapshots, placements and respots end it.
    virtual bool AreBallsResting() const = 0;
    // False while a snooker or nine-ball ball waits to be respotted (the respot search opens and closes them).
    bool AreSnookerBallResting() const { return mSnookerBallResting; }
    bool IsNineBallResting() const { return mNineBallResting; }
    // The match's game type, as its set-up chose it; carom and three-cushion have no pockets.
    virtual QuendraService::GameType TheGameType() const = 0;
    bool PocketlessGameType() const {
        const QuendraService::GameType game = TheGameType();
        return game == QuendraService::GameType::Carom || game == QuendraService::GameType::ThreeCushion;
    }
    // The match's sound player, or null: the balls play their contacts through it; also handed to the
    // settings for the sound switches.
    virtual IngameAudioManager* GameAudioManager() const = 0;
    Event<float> RenderScaleUpdated;

    // Scale between the rendered and the simulated table; setting it raises RenderScaleUpdated.
    float RenderScaleMultiplier() const { return mRenderScaleMultiplier; }
    void SetRenderScaleMultiplier(float multiplier);

    // The table hands over its balls (cue ball(s) included) and its aiming marker.
    virtual void InitBalls(const std::vector<GameObject*>& balls) = 0;
    virtual void InitIndicator(V2BallIndicator* indicator) = 0;
    // The table handed over and bound its balls: the match wires the parts of the table it drives
    // (practice controls, the top camera).
    virtual void OnTableCreated(V2TableRoot& table) = 0;
    // The cue ball took a shot along `direction` (applied at the next physics step): the match puts the
    // cue away and arms the thin-contact enforcement.
    virtual void InformCueBallShot(V2CueBall& cueBall, Vector3 direction) = 0;
    // Ball reports from the ball bodies, in the order the physics reported them.
    virtual void InformBallPocketed(GameObject* ball) = 0;
    virtual void InformBallJumpOffTable(GameObject* ball) = 0;
    virtual void InformCueBallPocketed() = 0;
    virtual void InformCueBallJumpOffTable() = 0;
    virtual void InformCueBallHit(GameObject* other, GameObject* cueBall) = 0;
    virtual void InformCueBallHitRails() = 0;
    virtual void InformBallHitRails(GameObject* ball) = 0;
    // A respotted ball began its move back onto the table: the balls no longer rest.
    virtual void InformBallRespotted() = 0;

protected:
    V2TableEvents() = default;
    // A new match: no ball waits for its respot.
    void ClearRespotWaits() { mSnookerBallResting = mNineBallResting = true; }

private:
    // The respot search alone opens and closes the waits.
    friend struct BallRespotSearch;

    float mRenderScaleMultiplier = 1.0f;
    bool mSnookerBallResting = true;
    bool mNineBallResting = true;
};

} // namespace Quendra
