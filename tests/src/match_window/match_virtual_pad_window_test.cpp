// A hot-seat break played with SDL's virtual game controller alone, as the machine's device: the stick
// places the cue ball in hand and A drops it, the stick turns the aim, holding A pulls the power bar and
// letting go strikes; Start opens the menu and B closes it. And the match's captions after a language switch.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include "frame/settings/settings_manager.h"
#include "match/v2_cue.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "platform/core/mathf.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "table/v2_cue_ball.h"
#include "tests/content/stale_captions.h"
#include "tests/platform/input/sdl_virtual_pad.h"
#include "records/web/language_setting.h"
#include "windowed_match_test.h"

namespace Quendra {
namespace {

struct MatchVirtualPadWindow : WindowedMatchTest {
    std::unique_ptr<SdlVirtualPad> pad;
    IngameUIManager* ui = nullptr;
    void SetUp() override {
        deviceInput = true;
        pad = std::make_unique<SdlVirtualPad>();
        WindowedMatchTest::SetUp();
        ui = gm->Interface().Get();
    }
    void TearDown() override {
        WindowedMatchTest::TearDown();
        pad.reset();
    }
    void Press(SDL_GameControllerButton button, int frames = 2) {
        pad->Button(button, true);
        Step(frames);
        pad->Button(button, false);
        Step(2);
    }
    void Hold(SDL_GameControllerAxis axis, float value, int frames) {
        pad->Axis(axis, value);
        Step(frames);
        pad->Axis(axis, 0.0f);
        Step(2);
    }
    bool ReadyToShoot() const { return gm->AreBallsResting() && ui->HitPanel.Interaction() && !gm->IsOver(); }
};

TEST_F(MatchVirtualPadWindow, TheBreakIsPlacedAimedPoweredAndStruckAndTheMenuOpenedWithThePadAlone) {
    ASSERT_NE(pad->joystick, nullptr) << SDL_GetError();
    Step(5);
    ASSERT_TRUE(Input::GamepadConnected()) << "the virtual pad reaches the input facade as a game controller";
    ASSERT_TRUE(StepUntil(
        [&] { return gm->PoolReposition() && gm->PoolReposition()->IsActive() && gm->AreBallsResting(); }, 3000));
    Step(10);

    // Ball in hand: the stick moves the marker, A drops the cue ball there.
    Transform* marker = gm->PoolReposition()->SimulatedRepositionMarker.Get();
    const Vector3 before = marker->Position();
    Hold(SDL_CONTROLLER_AXIS_LEFTY, 1.0f, 20);
    EXPECT_GT((marker->Position() - before).Magnitude(), 0.05f) << "the stick moves the marker";
    Press(SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(StepUntil([&] { return !gm->PoolReposition()->IsActive(); }, 60)) << "A drops the cue ball";
    ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 900));
    Step(10);

    // The menu: Start opens it, B closes it.
    Press(SDL_CONTROLLER_BUTTON_START);
    ASSERT_TRUE(ui->IngameHUD->IsMenuOpen()) << "Start opens the menu";
    Press(SDL_CONTROLLER_BUTTON_B);
    ASSERT_FALSE(ui->IngameHUD->IsMenuOpen()) << "B closes it";
    Step(5);

    // Aim with the stick.
    V2Cue& cue = *gm->CueStick();
    const float yaw = cue.transform()->EulerAngles().y;
    Hold(SDL_CONTROLLER_AXIS_LEFTX, 1.0f, 30);
    Step(5);
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(yaw, cue.transform()->EulerAngles().y)), 5.0f) << "the stick turns the aim";

    // Holding A fills the bar; letting go strikes.
    const int turn = gm->States()->TurnNumber;
    pad->Button(SDL_CONTROLLER_BUTTON_A, true);
    Step(40);
    EXPECT_GT(ui->PowerController->Fill(), 0.1f) << "holding A pulls the power bar";
    pad->Button(SDL_CONTROLLER_BUTTON_A, false);
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120)) << "letting go strikes";
    EXPECT_TRUE(StepUntil([&] { return gm->States()->TurnNumber > turn || ReadyToShoot(); }, 4000))
        << "the shot ends and play goes on";
}

} // namespace
} // namespace Quendra

namespace Quendra {
namespace {

using MatchLanguageWindow = WindowedMatchTest;

// The settings the menu opens switch the language in the match: the HUD, the menu and the result
// panels follow at once.
TEST_F(MatchLanguageWindow, EveryCaptionOfTheMatchFollowsALanguageSwitch) {
    ASSERT_TRUE(StepUntil([&] { return gm->IsStarted(); }, 3000));
    auto* settings = Object::FindObjectOfType<SettingsManager>();
    ASSERT_NE(settings, nullptr);
    const auto stale = StaleCaptions([&] {
        settings->ApplyLanguage(static_cast<int>(QuendraService::LanguageSetting::German));
        Step(2);
    });
    EXPECT_TRUE(stale.empty()) << stale.size() << " captions stay English:\n" << Lines(stale);
    // The open menu in Thai, Korean and German, to look at.
    IngameHUD& hud = *gm->Interface().Get()->IngameHUD;
    ASSERT_TRUE(StepUntil([&] { return hud.MenuButton->IsInteractable(); }, 600));
    hud.OnMenuButtonClicked();
    Step(30);
    ASSERT_TRUE(hud.IsMenuOpen());
    const std::filesystem::path shots = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(shots);
    using QuendraService::LanguageSetting;
    for (LanguageSetting language : {LanguageSetting::Thai, LanguageSetting::Korean, LanguageSetting::German}) {
        settings->ApplyLanguage(static_cast<int>(language));
        Step(2);
        match->GetWindow().Renderer().RequestFrameCapture(
            (shots / ("match-menu-" + SettingsManager::LanguageName(static_cast<int>(language)) + ".png")).string());
        Step(2);
    }
    settings->ApplyLanguage(static_cast<int>(LanguageSetting::English));
}

} // namespace
} // namespace Quendra
