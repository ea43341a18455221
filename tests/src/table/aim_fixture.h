/*
 * Sets up small tables on which a test can aim the cue and read the prediction. Layout cuts a full
 * table down to the balls a test names, and AimScene builds the cue, aim helper and marker on top
 * of the resulting scene. The aiming methods then turn the cue and draw once, leaving the results
 * in the aim helper and the marker.
 */
#pragma once
#include <cmath>
#include <string>
#include <utility>
#include <vector>
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/cue_auto_aimer.h"
#include "table/synchronized_collision_marker.h"
#include "match/v2_aim_helper.h"
#include "match/v2_cue.h"
#include "table/v2_cue_ball.h"
#include "table_fixture.h"
#include "records/web/user_data.h"
#include "tests/support/match_rig.h"

namespace Quendra::Testing {

// Two players, this client the first; `turn` says who plays; the second may be the computer.
inline std::shared_ptr<V2PlayerManager> TwoPlayers(int turn, bool multiPlayer, bool hotseat,
                                                   bool secondIsComputer = false) {
    auto player = [](const char* id, QuendraNetwork::ClientType type, V2KorvelPlayer::PlayerControllerType controller) {
        auto user = std::make_shared<QuendraService::UserData>();
        user->UserId = id;
        return std::make_shared<V2KorvelPlayer>(user, type, false, controller);
    };
    using Controller = V2KorvelPlayer::PlayerControllerType;
    // The first player is always this client, so turn 0 is its own turn and turn 1 the second
    // player's.
    return std::make_shared<V2PlayerManager>(
        player("one", QuendraNetwork::ClientType::Player1, Controller::Player),
        player("two", QuendraNetwork::ClientType::Player2, secondIsComputer ? Controller::AI : Controller::Player),
        QuendraNetwork::ClientType::Player1, turn, multiPlayer, hotseat);
}

// Degrees from +z towards +x: {0, 0, 1} gives 0 and {1, 0, 0} gives 90. The height is ignored.
inline float YawOf(Vector3 v) { return std::atan2(v.x, v.z) * 57.29578f; }

// A table with the cue ball and the named balls placed on the cloth (x along, z across).
inline TableLayout Layout(TableLayout base, Vector3 cueBall, std::vector<std::pair<std::string, Vector3>> balls) {
    // Balls that are not named are left out, and a name the base table lacks adds nothing. Given
    // heights are replaced by the ball radius so that each ball rests on the cloth.
    std::vector<TableBall> kept;
    for (TableBall b : base.Balls) {
        if (b.IsCueBall) b.Position = {cueBall.x, base.BallRadius, cueBall.z};
        else {
            bool found = false;
            for (auto& [name, at] : balls)
                if (name == b.Name) {
                    b.Position = {at.x, base.BallRadius, at.z};
                    found = true;
                }
            if (!found) continue;
        }
        kept.push_back(b);
    }
    base.Balls = kept;
    return base;
}

// The corner pocket at the far (+x) end on the +z side.
inline Vector3 FarCornerPocket(const TableLayout& base) {
    // Needs at least one pocket. The z comparison decides only between pockets whose x is exactly
    // equal.
    Vector3 corner = base.Pockets.front().Position;
    for (const TablePocket& p : base.Pockets)
        if (p.Position.x > corner.x || (p.Position.x == corner.x && p.Position.z > corner.z)) corner = p.Position;
    return corner;
}

struct AimScene : TableScene {
    V2Cue* cue = nullptr;
    V2AimHelper* aim = nullptr;
    CueAutoAimer* autoAim = nullptr;
    SynchronizedCollisionMarker* marker = nullptr;
    float r = 0.0f;

    explicit AimScene(const TableLayout& l) : TableScene(l), r(l.BallRadius) {
        GameObject* markerObject = GameObject::Create("Marker");
        GameObject* simulated = GameObject::Create("SimulatedMarker");
        marker = markerObject->AddComponent<SynchronizedCollisionMarker>();
        marker->SimulatedMarker = Ref<Transform>(simulated->GetTransform());
        GameObject* cueObject = GameObject::Create("SimulatedCue");
        // Kept inactive until the manager and marker are set, so that the components become active
        // with their references in place.
        cueObject->SetActive(false);
        cue = cueObject->AddComponent<V2Cue>();
        autoAim = cueObject->AddComponent<CueAutoAimer>();
        cue->GameManager = Ref<V2MatchView>(manager);
        aim = cueObject->AddComponent<V2AimHelper>();
        aim->GameManager = Ref<V2MatchView>(manager);
        aim->Marker = Ref<SynchronizedCollisionMarker>(marker);
        cueObject->SetActive(true);
        Step();
        V2MatchRig::Parts(*manager).WhiteBall = Ref<V2CueBall>(Ball("BallWhite")->GetComponent<V2CueBall>());
        V2MatchRig::SetKind(*manager, V2MatchKind::Practice);
        // Comes last because the manager's cue ball is assigned only just above.
        aim->SetCueBall(manager->CueBall());
    }
    Vector3 Pos(const std::string& name) const { return Ball(name)->GetTransform()->Position(); }
    // Aims the cue along a flat direction and runs one prediction pass.
    void AimAlong(Vector3 d) {
        d = d.Normalized();
        cue->GetTransform()->SetRotation(Quaternion::LookRotation(d));
        cue->ForceDirection = d;
        aim->Draw();
    }
    // The offset is the tangent of the turn: 0.1 aims about 5.7 degrees off the ball's centre.
    // Aiming along +z, a positive value turns towards +x.
    void AimAt(const std::string& name, float sideways = 0.0f) {
        const Vector3 d = (Pos(name) - Pos("BallWhite")).Flattened().Normalized();
        AimAlong(d + Vector3::Cross(Vector3::Up(), d) * sideways);
    }
};

} // namespace Quendra::Testing
