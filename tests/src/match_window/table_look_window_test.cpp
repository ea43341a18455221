// What a player sees of the table and the room in a windowed match of each game, from every camera the
// match switches to, and the equipped cue's model with its effect; pictures go to build/screenshots.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include "windowed_match_test.h"
#include "../frame/console_capture.h"
#include "match/v2_camera_manager.h"
#include "content/match/cue_models.h"
#include "match/cue_stick_model.h"
#include "match/cue_stick_model_manager.h"
#include "match/v2_cue.h"
#include "match/v2_match_view.h"
#include "web/equipped_item_data.h"
#include "web/player_data.h"
#include "match/v2_instantiator.h"
#include "match/v2_transparent_decoration.h"
#include "match/synchronized_orbiter.h"
#include "table/synchronized_render_object.h"
#include "platform/render/camera.h"
#include "platform/engine/transform.h"
#include "platform/render/render_system.h"
#include "platform/render/stick_shadow.h"
#include "platform/render/texture.h"
#include "platform/render/window.h"

namespace Quendra {
namespace {

using QuendraService::GameType;

struct TableLook : WindowedMatchTest {
    // A hot-seat match of the game, started and settled.
    void OpenStarted(GameType game) {
        ASSERT_NO_FATAL_FAILURE(Open(game));
        ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 600));
        Step(30);
    }
    // The frame as the player sees it, the interface included.
    void Shot(const std::string& name) {
        const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
        std::filesystem::create_directories(dir);
        const std::string path = (dir / (name + ".png")).string();
        match->GetWindow().Renderer().RequestFrameCapture(path);
        Step();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

// A game a test, so they run side by side.
struct TableLookEachGame : TableLook, ::testing::WithParamInterface<std::pair<GameType, const char*>> {};

TEST_P(TableLookEachGame, EveryCameraShowsTheLitRoom) {
    ConsoleCapture console;
    {
        const auto [game, name] = GetParam();
        ASSERT_NO_FATAL_FAILURE(OpenStarted(game));
        V2CameraManager* cameras = gm->Cameras();
        Shot(std::string("look_") + name + "_start");
        // The lamp fades while the cue camera is up in the top view for ball in hand, and stays when it aims below.
        auto* lamp = Object::FindObjectOfType<V2TransparentDecoration>();
        ASSERT_NE(lamp, nullptr);
        const Camera* cueCamera = gm->CueOrbiter() ? gm->CueOrbiter()->RenderedCamera.Get() : nullptr;
        ASSERT_NE(cueCamera, nullptr);
        EXPECT_EQ(lamp->IsTransparent(),
                  cueCamera->GetTransform()->Position().y > lamp->TableLampLod0->GetTransform()->Position().y - 0.5f)
            << name;
        // The side camera looks at the table's centre while the cue ball waits in hand.
        if (GameObject* table = gm->TableBuilder()->SelectedTable())
            cameras->SetSideCameraTarget(table->GetTransform());
        cameras->SwitchState(V2CamManagerState::Spectate);
        Step(20);
        Shot(std::string("look_") + name + "_side");
        cameras->SelectCamera(V2CameraType::TournamentCam);
        Step(5);
        Shot(std::string("look_") + name + "_tournament");
        cameras->SelectCamera(V2CameraType::TopCam);
        Step(5);
        Shot(std::string("look_") + name + "_top");
        cameras->ChangeToWanderCamera();
        Step(90);
        Shot(std::string("look_") + name + "_wander");
        cameras->StopWandering();
    }
    for (const auto& [level, line] : console.Lines()) EXPECT_NE(level, Console::Level::Error) << line;
}

INSTANTIATE_TEST_SUITE_P(EveryGame, TableLookEachGame,
                         ::testing::Values(std::pair{GameType::EightBall, "eightball"},
                                           std::pair{GameType::Snooker, "snooker"},
                                           std::pair{GameType::ThreeCushion, "threecushion"}),
                         [](const auto& info) { return std::string(info.param.second); });

// Each special cue in the aim view, pulled back: the blade, the fire and the aura on the screen.
// Started without the lobby, the match's connection still knows the content host the room's screens
// fetch their pictures from.
TEST_F(TableLook, AMatchStartedDirectlyKnowsTheContentHostOfTheRoomsPictures) {
    const GameObject* go = GameObject::Find("WebConnection");
    ASSERT_NE(go, nullptr);
    const WebApiConnection* web = go->GetComponent<WebApiConnection>();
    ASSERT_NE(web, nullptr);
    EXPECT_EQ(web->ContentHost.rfind("http", 0), 0u) << "content host \"" << web->ContentHost << "\"";
    EXPECT_EQ(web->ContentHost.back(), '/');
}

TEST_F(TableLook, TheSpecialCuesShowTheirEffectsInTheAimView) {
    ASSERT_NO_FATAL_FAILURE(OpenStarted(GameType::ThreeCushion));
    PlayerData* session = GameObject::Find("WebConnection")->GetComponent<WebApiConnection>()->PlayerData.get();
    ASSERT_NE(session, nullptr);
    auto* models = gm->CueStick()->GetComponent<CueStickModelManager>();
    for (const char* cue : {"VoltCue", "EbonyLegend", "MaplePro"}) {
        session->UserEquippedItemData->EquippedCueStickModel = CueModels::Template(cue);
        gm->CueStick()->SetCueSticksDirty(true, false);
        gm->CueStick()->SetRenderers(false);
        Step(2);
        ASSERT_TRUE(StepUntil(
            [&] {
                return models->PlayerCueStickModel() && models->PlayerCueStickModel()->GetGameObject()->ActiveSelf();
            },
            120))
            << cue;
        gm->CueStick()->SetAimDistance(1.0f);
        Step(60);
        Shot(std::string("cue_") + cue);
        gm->CueStick()->SetAimDistance(0.0f);
    }
}

// The cue lays its own shadow on the cloth beside the balls' while it aims, and takes it away with it.
TEST_F(TableLook, TheCueCastsAShadowOnTheClothWhileItShows) {
    ASSERT_NO_FATAL_FAILURE(OpenStarted(GameType::ThreeCushion));
    auto* shadow = gm->CueStick()->RenderedCue->GetGameObject()->GetComponentInChildren<StickShadow>(true);
    ASSERT_NE(shadow, nullptr);
    ASSERT_TRUE(gm->CueStick()->IsCueEnabled());
    EXPECT_TRUE(shadow->Enabled());
    const Camera* camera = Camera::Main();
    ASSERT_NE(camera, nullptr);
    std::vector<RenderBackend::DrawItem> draws;
    shadow->CollectDraws(*camera, draws);
    ASSERT_EQ(draws.size(), 1u) << "the cue over the cloth throws one strip";
    // The strip starts by the cue ball, on the cloth, and runs back under the cue.
    const Vector3 tip = shadow->GetTransform()->Position();
    const auto& strip = draws[0].MeshData->Vertices();
    const Vector3 front = (strip[0] + strip[1]) * 0.5f;
    EXPECT_LT(Vector3::Distance(Vector3{front.x, 0, front.z}, Vector3{tip.x, 0, tip.z}), 1.0f);
    EXPECT_NEAR(front.y, 0.0f, 0.01f);
    Shot("look_cue_shadow");
    gm->CueStick()->SetRenderers(false);
    EXPECT_FALSE(shadow->Enabled()) << "no shadow of a hidden cue";
    gm->CueStick()->SetRenderers(true);
}

} // namespace
} // namespace Quendra
