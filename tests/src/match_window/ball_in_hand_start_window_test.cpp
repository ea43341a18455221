// Ball in hand starts where the cue ball can go down: beside the brown on snooker's D, beside a ball that
// lies at the centre of the pool table after a foul. The frames are kept as pictures.
#include <gtest/gtest.h>

#include <string>
#include "match/v2_eightball_reposition.h"
#include "match/v2_snooker_reposition.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "table/v2_ball.h"
#include "table/v2_cue_ball.h"
#include "windowed_match_test.h"

namespace Quendra {
namespace {

using QuendraService::GameType;

struct BallInHandStart : WindowedMatchTest {
    // The nearest object ball on the table to `at`, in ball radii (physics units).
    float NearestBall(Vector3 at, float radius) const {
        float nearest = 1e9f;
        const V2Ball* cue = gm->CueBall() ? gm->CueBall()->BallScript() : nullptr;
        for (V2Ball* ball : Object::FindObjectsOfType<V2Ball>()) {
            if (ball == cue || ball->State() != BallState::OnTable) continue;
            const Vector3 p = ball->GetTransform()->Position();
            nearest = std::min(nearest, Vector3{p.x - at.x, 0, p.z - at.z}.Magnitude() / radius);
        }
        return nearest;
    }
    void Capture(const char* name) {
        const std::string path = std::string(QUENDRA_BINARY_DIR) + "/" + name;
        match->GetWindow().Renderer().RequestFrameCapture(path);
        Step(2);
    }
};

TEST_F(BallInHandStart, SnookerStartsBesideTheBrownInTheD) {
    Open(GameType::Snooker);
    V2SnookerReposition* rep = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        rep = V2SnookerReposition::Of(*gm);
        return rep && rep->IsActive() && gm->AreBallsResting() && gm->Interface()->RepositionActive;
    }));
    Step(4);
    const Vector3 marker = rep->SimulatedRepositionMarker->Position();
    EXPECT_GE(NearestBall(marker, rep->BallRadius), 2.0f) << "the marker starts on a ball";
    EXPECT_LT(marker.x, rep->StartPivotPos().x) << "inside the D";
    EXPECT_LT((marker - rep->StartPivotPos()).Magnitude(), rep->PivotRadius);
    EXPECT_FALSE(rep->IsMarkerBlocked());
    Capture("ball_in_hand_snooker_start.png");
}

TEST_F(BallInHandStart, PoolStartsBesideABallAtTheCentre) {
    V2EightballReposition* rep = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        rep = gm->PoolReposition();
        return rep && rep->IsActive() && gm->AreBallsResting();
    }));
    rep->DisableReposition();
    // The eight rests on the free area's centre, as after a break that left it there.
    const Vector3 centre = GameObject::Find("SimulatedFreeRepositionArea")->GetTransform()->Position();
    V2Ball* eight = nullptr;
    for (V2Ball* ball : Object::FindObjectsOfType<V2Ball>())
        if (ball->GetGameObject()->Name() == "Ball_8") eight = ball;
    ASSERT_NE(eight, nullptr);
    const float y = eight->GetTransform()->Position().y;
    eight->GetComponent<Rigidbody>()->SetPosition({centre.x, y, centre.z});
    eight->GetTransform()->SetPosition({centre.x, y, centre.z});
    Step(3);
    rep->StartFreeReposition();
    Step(2);
    EXPECT_GE(NearestBall(rep->SimulatedRepositionMarker->Position(), rep->Radius), 2.0f)
        << "the marker starts on the eight";
    Capture("ball_in_hand_pool_start.png");
}

} // namespace
} // namespace Quendra
