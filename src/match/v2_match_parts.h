#pragma once
#include <functional>
#include <memory>
#include "match/v2_state_manager.h"
#include "platform/engine/object_template.h"
#include "platform/engine/ref.h"
#include "records/web/tutorial_state.h"

namespace Quendra {

class GameObject;
class GraphicOptionManager;
class IItemChargeCounter;
class IngameAudioManager;
class IngameUIManager;
class SettingsManager;
class SynchronizedOrbiter;
class Transform;
class V2CameraManager;
class V2Cue;
class V2CueBall;
class V2EightballReposition;
class V2IGameRules;
class V2Instantiator;
class V2MatchView;
class V2MultiSessionClient;
class V2PlayerManager;
class WebApiConnection;

// Everything the match works with that is not its own state: the scene references the scene builder fills
// and hands over once before the match wakes, and the parts the match finds or makes while it sets up. The
// orchestrator holds the one record; its collaborators share it. Scene references are handles, so a missing
// one is skipped. Main thread only.
struct V2MatchParts {
    // --- Handed over by the scene builder ---
    Ref<V2Instantiator> TableInstantiator;
    // The in-match interface; the match reaches it through UI().
    Ref<Quendra::IngameUIManager> IngameUIManager;
    // The match cameras and the aim rig's render-scale copy.
    Ref<V2CameraManager> GameCameraManager;
    Ref<SynchronizedOrbiter> CueOrbiter;
    // The cue stick and shot input, and the marker it places where its shot ray meets a ball.
    Ref<V2Cue> Cue;
    Ref<Transform> CueHelp;
    // The match's sound player (the view hands it to the balls and the settings).
    Ref<IngameAudioManager> GameAudioManager;
    // The live session (none in a scene without one).
    Ref<V2MultiSessionClient> Session;
    // Found on creation (the web connection's) unless the scene handed its own.
    Ref<SettingsManager> Settings;
    // The target colliders of the computer and the auto aim per game type, and the pick-up collider of a
    // practice ball.
    struct ColliderTemplates {
        ObjectTemplate EightBall, Practice, Snooker, Carom, ThreeCushion;
    };
    ColliderTemplates Colliders;
    // Makes the counter of this client's item charges when the match starts (none: no counting).
    using ItemChargeCounterMaker =
        std::function<std::shared_ptr<IItemChargeCounter>(V2MatchView*, V2MultiSessionClient*)>;
    ItemChargeCounterMaker MakeItemChargeCounter;
    // The lobby tutorial as the match loads: the module of its current step (none without a step) and
    // whether that module runs; the tutorial itself lives above the match.
    QuendraService::TutorialState TutorialStepModule{};
    bool TutorialModuleRunning = false;
    // The first module runs: the computer breaks and carom is played to 5.
    bool IsFirstTutorialModuleMatch() const {
        return TutorialModuleRunning && TutorialStepModule == QuendraService::TutorialState::Module1;
    }

    // --- Found or made by the match ---
    // The table's cue balls and ball-in-hand component (each may be absent).
    Ref<V2CueBall> WhiteBall, YellowBall;
    Ref<V2EightballReposition> EightballRep;
    Ref<WebApiConnection> WebConnection;
    // The room's graphics switches, handed over with the room scene.
    Ref<GraphicOptionManager> GraphicOptions;
    std::unique_ptr<V2StateManager> GameStateManager;
    std::shared_ptr<V2PlayerManager> GamePlayerManager;
    std::shared_ptr<V2IGameRules> GameRules;
    std::shared_ptr<IItemChargeCounter> RechargeManager;
};

} // namespace Quendra
