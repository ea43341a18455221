#pragma once
#include <vector>
#include "frame/audio/ingame_audio_manager.h"
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/core/vector3.h"
#include "platform/engine/ref.h"
#include "records/web/game_type.h"

namespace Quendra {

class GameObject;
class V2BallIndicator;
class V2CueBall;
class V2TableRoot;

// What the table tells the match it sits in, and the few match flags its balls read and clear. The
// table knows the match only through this; the match's orchestrator is the one implementation, so a
// ball holds a handle to it like to any component. Main thread only.
class V2TableEvents : public KorvelBehaviour {
public:
    // Every ball body sleeps (set by the rest check; cleared by shots and respots).
    bool AreBallsResting = false;
    // False while a snooker or nine-ball ball waits to be respotted.
    bool AreSnookerBallResting = true;
    bool IsNineBallResting = true;
    // Carom or three-cushion: no pockets.
    bool PocketlessGameType = false;
    QuendraService::GameType TheGameType = QuendraService::GameType::EightBall;
    // The match's sound player: the balls play their contacts through it; also handed to the settings
    // for the sound switches.
    Ref<IngameAudioManager> GameAudioManager;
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

protected:
    V2TableEvents() = default;

private:
    float mRenderScaleMultiplier = 1.0f;
};

} // namespace Quendra
