// A person's break in the windowed hot-seat match, through the mouse alone: the cue ball placed on the
// table seen from the top camera, then the power bar on the HUD dragged down and let go.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include "windowed_match_test.h"
#include "content/tables/table_layouts.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/physics/physics_settings.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"
#include "platform/ui/rect_transform.h"
#include "match/synchronized_orbiter.h"
#include "table/synchronized_aim_line.h"
#include "table/synchronized_collision_marker.h"
#include "records/web/user_data.h"
#include "records/web/user_item_data.h"
#include <cmath>
#include "match/v2_aim_helper.h"
#include "table/v2_ball.h"
#include "match/v2_cue.h"
#include "match/v2_mouse_orbiter.h"
#include "match/v2_camera_manager.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "table/v2_cue_ball.h"
#include "web/web_api_connection.h"

namespace Quendra {
namespace {

enum StateId { BreakRep = 1, Break = 2 };
using QuendraService::GameType;

struct WindowedPlay : WindowedMatchTest {
    Vector3 CueBall() const { return gm->CueBall()->GetTransform()->Position(); }
    Camera* Current() const { return gm->Cameras()->GetCurrentCamera(); }
    // The default aim view: the focus camera, which rests on the cue camera.
    Camera* AimView() const { return gm->Cameras()->TargetBallFocusCamera.Get(); }

    // Waits for ball in hand and places the cue ball with a click on the top view behind the head string.
    void PlaceCueBall(Vector3& spot) {
        const TableLayout layout = TableLayouts::EightBall();
        ASSERT_TRUE(StepUntil([&] {
            return State() == BreakRep && gm->PoolReposition() && gm->PoolReposition()->IsActive() &&
                   gm->AreBallsResting() && gm->Interface()->RepositionActive;
        }));
        Step(4);
        Camera* top = gm->PoolReposition()->TopCamera.Get();
        ASSERT_NE(top, nullptr);
        ASSERT_EQ(Current(), top) << "ball in hand is played from the top camera";
        const Transform* area = GameObject::Find("SimulatedBreakRepositionArea")->GetTransform();
        const float scale = gm->RenderScaleMultiplier();
        spot = {area->Position().x, gm->PoolReposition()->SimulatedRepositionMarker->Position().y,
                area->Position().z + layout.Width * 0.2f};
        ASSERT_GT((spot - CueBall()).Magnitude(), 4 * layout.BallRadius);
        const Vector3 screen = top->WorldToScreenPoint(spot * scale);
        ScriptedInput::MoveMouse({screen.x, screen.y});
        ScriptedInput::PressMouse(0);
        Step(3);
        ScriptedInput::ReleaseMouse(0);
        ASSERT_TRUE(StepUntil([&] { return State() == Break; }, 600)) << "state " << State();
        ASSERT_TRUE(StepUntil([&] { return Current() == AimView(); }, 120)) << "the break is aimed from the aim camera";
    }
    // Turns the cue to the head ball of the rack and returns that ball.
    GameObject* AimAtHeadBall() {
        GameObject* head = nullptr;
        for (const auto& ball : gm->Balls())
            if (ball && ball->GetComponent<V2Ball>()->ID > 0 &&
                (!head || ball->GetTransform()->Position().x < head->GetTransform()->Position().x))
                head = ball.Get();
        if (!head) return nullptr;
        V2Cue* cue = gm->CueStick();
        const Vector3 aim = (head->GetTransform()->Position() - CueBall()).Flattened().Normalized();
        const Quaternion rotation = Quaternion::LookRotation(aim);
        cue->SetCueTransform(CueBall() + rotation * Vector3{0, 0, -cue->CueOrbiter()->Distance}, rotation);
        return head;
    }
    // Drags the power bar from its top to its bottom and lets go: the ball runs and the turn goes on.
    void ShootWithThePowerBar(const V2CueBall& ball, float radius) {
        const Rect bar =
            gm->Interface()->PowerController->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect();
        const Vector3 before = ball.GetTransform()->Position();
        const int turn = gm->States()->TurnNumber;
        ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30});
        ScriptedInput::PressMouse(0);
        Step(2);
        for (int i = 1; i <= 10; ++i) {
            ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30 - (bar.height - 60) * i / 10.0f});
            Step();
        }
        ScriptedInput::ReleaseMouse(0);
        EXPECT_TRUE(StepUntil([&] { return (ball.GetTransform()->Position() - before).Magnitude() > 2 * radius; }, 300))
            << "the ball never moved";
        EXPECT_TRUE(StepUntil([&] { return gm->States()->TurnNumber > turn && gm->AreBallsResting(); }, 6000))
            << "the turn did not go on";
    }
};

float Luma(Color32 c) { return 0.299f * c.r + 0.587f * c.g + 0.114f * c.b; }

TEST_F(WindowedPlay, APlayerPlacesTheCueBallAndBreaksWithThePowerBar) {
    const TableLayout layout = TableLayouts::EightBall();
    const float r = layout.BallRadius;
    Vector3 spot;
    ASSERT_NO_FATAL_FAILURE(PlaceCueBall(spot));
    Camera* top = gm->PoolReposition()->TopCamera.Get();
    EXPECT_LT((CueBall() - spot).Magnitude(), r) << "the cue ball lies where the mouse let go";

    // The camera button beside the bar swaps to the top view and back, and charges no shot.
    const Vector2 cameraButton =
        gm->Interface()->CameraUIMgr->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect().Center();
    for (Camera* expected : {top, AimView()}) {
        ScriptedInput::MoveMouse(cameraButton);
        ScriptedInput::PressMouse(0);
        Step(2);
        ScriptedInput::ReleaseMouse(0);
        Step(30);
        EXPECT_EQ(Current(), expected);
        EXPECT_EQ(State(), Break);
    }

    ShootWithThePowerBar(*gm->CueBall(), r);
}

// A drag across the table turns the aim from the aim view as from the top view; a drag on the power bar
// shoots without turning it.
TEST_F(WindowedPlay, DraggingOnTheTableTurnsTheAimInEveryViewAndThePowerBarDoesNot) {
    Vector3 spot;
    ASSERT_NO_FATAL_FAILURE(PlaceCueBall(spot));
    const auto yaw = [&] { return gm->CueStick()->GetTransform()->EulerAngles().y; };
    const float w = static_cast<float>(match->GetWindow().Width()), h = static_cast<float>(match->GetWindow().Height());
    // Sideways over the table's middle, away from the HUD's bar and buttons.
    const auto dragAcross = [&] {
        ScriptedInput::MoveMouse({w * 0.40f, h * 0.45f});
        ScriptedInput::PressMouse(0);
        Step(2);
        for (int i = 1; i <= 10; ++i) {
            ScriptedInput::MoveMouse({w * 0.40f + w * 0.02f * i, h * 0.45f});
            Step();
        }
        ScriptedInput::ReleaseMouse(0);
        Step(5);
    };
    const Vector2 cameraButton =
        gm->Interface()->CameraUIMgr->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect().Center();
    Camera* top = gm->PoolReposition()->TopCamera.Get();
    for (Camera* view : {AimView(), top, AimView()}) {
        if (Current() != view) {
            ScriptedInput::MoveMouse(cameraButton);
            ScriptedInput::PressMouse(0);
            Step(2);
            ScriptedInput::ReleaseMouse(0);
            ASSERT_TRUE(StepUntil([&] { return Current() == view; }, 120));
            Step(30);
        }
        const float before = yaw();
        dragAcross();
        EXPECT_GT(std::fabs(Mathf::DeltaAngle(before, yaw())), 1.0f)
            << "a drag did not turn the aim from " << view->GetGameObject()->Name();
        EXPECT_EQ(State(), Break);
    }

    // The bar's drag, which runs down the screen beside the table, charges the shot and leaves the aim.
    const float aimed = yaw();
    const Rect bar = gm->Interface()->PowerController->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect();
    ScriptedInput::MoveMouse({bar.Center().x, bar.YMax() - 30});
    ScriptedInput::PressMouse(0);
    Step(2);
    for (int i = 1; i <= 10; ++i) {
        // A hand is never straight: the bar's drag wanders sideways too.
        ScriptedInput::MoveMouse(
            {bar.Center().x + (i % 2 ? 12.0f : -12.0f), bar.YMax() - 30 - (bar.height - 60) * i / 10.0f});
        Step();
    }
    EXPECT_LT(std::fabs(Mathf::DeltaAngle(aimed, yaw())), 0.01f) << "the power bar's drag turned the aim";
    const Vector3 before = CueBall();
    ScriptedInput::ReleaseMouse(0);
    EXPECT_TRUE(StepUntil([&] { return (CueBall() - before).Magnitude() > 0.1f; }, 300)) << "the bar did not shoot";
}

// Snooker: the cue ball is placed in the D with a click, then broken off with the power bar.
TEST_F(WindowedPlay, SnookerPlacesTheCueBallInTheDAndBreaksOff) {
    Open(GameType::Snooker);
    const TableLayout layout = TableLayouts::Snooker();
    const float r = layout.BallRadius;
    V2SnookerReposition* rep = nullptr;
    ASSERT_TRUE(StepUntil([&] {
        rep = V2SnookerReposition::Of(*gm);
        return rep && rep->IsActive() && gm->AreBallsResting() && gm->Interface()->RepositionActive;
    }));
    Step(4);
    Camera* top = rep->TopCamera.Get();
    ASSERT_EQ(Current(), top) << "ball in hand is played from the top camera";
    // Inside the D, between the brown and the yellow spots.
    const Vector3 spot{layout.BaulkLineX - layout.DRadius * 0.4f, rep->SimulatedRepositionMarker->Position().y,
                       -layout.DRadius * 0.5f};
    const Vector3 screen = top->WorldToScreenPoint(spot * gm->RenderScaleMultiplier());
    ScriptedInput::MoveMouse({screen.x, screen.y});
    Step(3);
    ScriptedInput::PressMouse(0);
    Step(2);
    ScriptedInput::ReleaseMouse(0);
    ASSERT_TRUE(StepUntil([&] { return State() == 2 && gm->AreBallsResting(); }, 600)) << "state " << State();
    EXPECT_LT((CueBall() - spot).Magnitude(), r) << "the cue ball lies where the mouse pressed";
    ASSERT_TRUE(StepUntil([&] { return Current() == AimView(); }, 120));
    ShootWithThePowerBar(*gm->CueBall(), r);
}

// Carom: no ball in hand; the player on turn strikes their own ball with the power bar.
TEST_F(WindowedPlay, CaromBreaksWithThePlayersOwnBall) {
    Open(GameType::ThreeCushion);
    ASSERT_TRUE(StepUntil([&] { return State() == 1 && gm->IsAvailableToPlay() && gm->IsCueEnabled(); }));
    V2CueBall* own = gm->Players()->CurrentPlayer()->PlayerCueBall.Get();
    ASSERT_EQ(own, gm->CueBall()) << "the breaker plays white";
    ASSERT_TRUE(StepUntil([&] { return Current() == AimView(); }, 120));
    ShootWithThePowerBar(*own, TableLayouts::Carom().BallRadius);
}

TEST_F(WindowedPlay, AnEquippedCueWithAHigherAimStatDrawsALongerLane) {
    const float r = TableLayouts::EightBall().BallRadius;
    Vector3 spot;
    ASSERT_NO_FATAL_FAILURE(PlaceCueBall(spot));
    Step(20);
    GameObject* head = AimAtHeadBall();
    ASSERT_NE(head, nullptr);
    V2AimHelper* helper = gm->CueStick()->AimHelper();
    ASSERT_TRUE(helper && helper->AimLine);
    const SynchronizedAimLine* lane = helper->AimLine.Get();
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    // The player's items count only online; offline every player aims with the house stats.
    WebApiConnection::IsOfflineModeEnabled = false;
    const auto player = gm->Players()->ThisPlayer();
    struct Seen {
        float length;
        int litSamples;
    };
    auto equip = [&](int helperStat) -> Seen {
        QuendraService::ItemData cueItem;
        cueItem.ItemClass = QuendraService::ItemClassType::CueStick;
        cueItem.ItemType = QuendraService::ItemTypeData{};
        cueItem.ItemType->ShopItemType = QuendraService::ShopItemType::Permanent;
        cueItem.Helper = helperStat * 10;
        player->KorvelUserData->UserItems =
            std::vector<QuendraService::UserItemData>{{cueItem, std::nullopt, 1, true, std::nullopt}};
        player->UpdatePlayerStatData();
        gm->Interface()->SetItemModifiers(false);
        Step(5);
        EXPECT_TRUE(lane->IsShown()) << "no lane for stat " << helperStat;
        auto shot = match->GetWindow().Renderer().CaptureScreenshot();
        EXPECT_TRUE(shot) << shot.Error();
        if (!shot) return {};
        EXPECT_TRUE(shot.Value()->SavePng((dir / ("aim_lane_stat_" + std::to_string(helperStat) + ".png")).string()));
        // Samples along the object ball's path, from just past the ball to the far cushion, that are
        // brighter than the cloth beside them.
        Camera* camera = Current();
        const float scale = gm->RenderScaleMultiplier();
        auto luma = [&](Vector3 physics) {
            const Vector3 s = camera->WorldToScreenPoint(physics * scale);
            return Luma(shot.Value()->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y)));
        };
        const Vector3 start = lane->LineStart(), direction = (lane->LineEnd() - start).Normalized();
        const Vector3 side = Vector3::Cross(Vector3::Up(), direction) * (4 * r);
        int lit = 0;
        for (float d = 2 * r; d < TableLayouts::EightBall().Length; d += r / 2) {
            const Vector3 at = start + direction * d;
            if (std::fabs(at.x) > TableLayouts::EightBall().Length / 2 ||
                std::fabs(at.z) > TableLayouts::EightBall().Width / 2)
                break;
            if (luma(at) > luma(at + side) + 20) ++lit;
        }
        return {(lane->LineEnd() - start).Magnitude(), lit};
    };
    const Seen weak = equip(2), strong = equip(10);
    EXPECT_GT(strong.length, weak.length * 2) << "the lane's length follows the aim stat";
    EXPECT_GT(strong.litSamples, weak.litSamples + 4) << "the longer lane does not show on the screen";
}

TEST_F(WindowedPlay, TheGhostBallShowsWhereTheAimLineMeetsTheBall) {
    const float r = TableLayouts::EightBall().BallRadius;
    Vector3 spot;
    ASSERT_NO_FATAL_FAILURE(PlaceCueBall(spot));
    Step(20);
    // The aim view opens along the table towards the rack, looking the way the cue points.
    V2Cue* cue = gm->CueStick();
    const Vector3 cueForward = cue->GetTransform()->Forward().Flattened().Normalized();
    EXPECT_GT(cueForward.x, 0.95f) << "the cue points across the table";
    const Vector3 view = Current()->GetTransform()->Forward().Flattened().Normalized();
    EXPECT_LT(Vector3::Angle(view, cueForward), 5.0f) << "the aim view looks away from the aim";
    // Aim at the head ball of the rack.
    GameObject* head = AimAtHeadBall();
    ASSERT_NE(head, nullptr);
    const Vector3 aim = (head->GetTransform()->Position() - CueBall()).Flattened().Normalized();
    Step(20);
    V2AimHelper* helper = cue->AimHelper();
    ASSERT_NE(helper, nullptr);
    SynchronizedCollisionMarker* marker = helper->Marker.Get();
    ASSERT_TRUE(marker->IsShown() && marker->IsValid()) << "no ghost ball on a legal ball";
    const Vector3 expected = head->GetTransform()->Position() - aim * (2 * r);
    EXPECT_LT((marker->SimulatedPosition().Flattened() - expected.Flattened()).Magnitude(), r * 0.1f)
        << "the ghost ball touches the aimed ball";
    EXPECT_EQ(helper->TargetBallRigidBody.Get(), head->GetComponent<Rigidbody>());

    // On the screen: the ghost ball is brighter than the cloth a few radii beside it.
    auto shot = match->GetWindow().Renderer().CaptureScreenshot();
    ASSERT_TRUE(shot) << shot.Error();
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(shot.Value()->SavePng((dir / "aim_ghost_ball.png").string()));
    Camera* camera = Current();
    const float scale = gm->RenderScaleMultiplier();
    auto pixel = [&](Vector3 physics) {
        const Vector3 s = camera->WorldToScreenPoint(physics * scale);
        return shot.Value()->GetPixel(static_cast<int>(s.x), static_cast<int>(s.y));
    };
    const Vector3 side = Vector3::Cross(Vector3::Up(), aim);
    const Vector3 ghost = marker->SimulatedPosition();
    const Vector3 cloth = (ghost + side * (4 * r)).Flattened();
    EXPECT_GT(Luma(pixel(ghost)), Luma(pixel(cloth)) + 20) << "no ghost ball on the screenshot";

    // The same from the top view, through the camera button.
    const Vector2 cameraButton =
        gm->Interface()->CameraUIMgr->GetGameObject()->GetComponent<UI::RectTransform>()->ScreenRect().Center();
    ScriptedInput::MoveMouse(cameraButton);
    ScriptedInput::PressMouse(0);
    Step(2);
    ScriptedInput::ReleaseMouse(0);
    Step(30);
    ASSERT_EQ(Current(), gm->PoolReposition()->TopCamera.Get());
    ASSERT_TRUE(marker->IsShown()) << "no ghost ball in the top view";
    shot = match->GetWindow().Renderer().CaptureScreenshot();
    ASSERT_TRUE(shot) << shot.Error();
    EXPECT_TRUE(shot.Value()->SavePng((dir / "aim_top_view.png").string()));
    camera = Current();
    EXPECT_GT(Luma(pixel(marker->SimulatedPosition())), Luma(pixel(cloth)) + 20) << "no ghost ball on the top view";

    // A spectator's side view turns to the cue ball, which shows white against the cloth.
    gm->Cameras()->SwitchState(V2CamManagerState::Spectate);
    Step(10);
    ASSERT_EQ(gm->Cameras()->CurrentCameraType(), V2CameraType::SideCam);
    shot = match->GetWindow().Renderer().CaptureScreenshot();
    ASSERT_TRUE(shot) << shot.Error();
    EXPECT_TRUE(shot.Value()->SavePng((dir / "side_view.png").string()));
    camera = Current();
    const Vector3 white = gm->CueBall()->GetTransform()->Position();
    EXPECT_GT(Luma(pixel(white)), Luma(pixel((white + side * (6 * r)).Flattened())) + 20)
        << "no cue ball in the side view";
}

} // namespace
} // namespace Quendra
