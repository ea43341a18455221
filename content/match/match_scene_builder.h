#pragma once
#include "platform/engine/object_template.h"
#include "records/web/game_type.h"

namespace Quendra {

class GameObject;

// The match scene (build index 2) as a scene editor would hold it: the game manager with its
// references, the table instantiator with the table templates, the realtime session and the
// in-match interface hub. The match data is taken from the "WebConnection" object's session model.
struct MatchSceneBuilder {
    static constexpr int BuildIndex = 2;
    static constexpr const char* SceneName = "Match";

    // Registers the match scene and the room scenes with the scene manager.
    static void RegisterScenes();
    // Builds the match scene's objects into the active scene; returns the game manager's object.
    static GameObject* Build();
    // The pool table of a game type with its ball-in-hand component, markers, areas and top camera.
    static ObjectTemplate PoolTableTemplate(QuendraService::GameType gameType);
    // The snooker table with its ball in hand in the D, the baulk line, the D and the spots.
    static ObjectTemplate SnookerTableTemplate();
    // The carom or three-cushion table with its three balls.
    static ObjectTemplate CaromTableTemplate(QuendraService::GameType gameType);
    // The practice pick-up collider of a ball of that radius: a trigger sphere on its own layer.
    // The computer opponent's pocket colliders of a pocket table: one box across the mouth of each pocket.
    static ObjectTemplate PocketAIColliderTemplate(QuendraService::GameType gameType);
    // The computer's cushion colliders of a pocketless table, along the four cushion noses.
    static ObjectTemplate CushionAIColliderTemplate(QuendraService::GameType gameType);
    static ObjectTemplate PracticeBallColliderTemplate(float ballRadius);
    // The trigger on a rendered cue ball that the cue's shot ray meets.
    static void AddCueRayTarget(GameObject& table, float ballRadius, const char* ballName = "BallWhite");
};

} // namespace Quendra
