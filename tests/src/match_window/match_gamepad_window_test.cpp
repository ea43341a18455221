// A hot-seat match played with SDL's pad events alone, through the platform's scripted device: the
// stick places the cue ball and turns the aim, the right stick sets spin, holding South pulls the power
// bar and letting go strikes; Start opens the HUD menu, the d-pad walks its lit entries and East closes
// it. The menu's screenshot shows it over the centre message.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include "windowed_match_test.h"
#include "match/v2_cue.h"
#include "match/v2_camera_manager.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_snooker_reposition.h"
#include "match/v2_match_view.h"
#include "match/v2_state_manager.h"
#include "match_interface/ingame_button.h"
#include "frame/localization/localization.h"
#include "match_interface/ingame_hud.h"
#include "table/cross_platform_input.h"
#include "match_interface/ingame_message_box.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/scoreboards/scoreboard_controller.h"
#include "match_interface/scoreboards/scoreboards.h"
#include "platform/ui/image.h"
#include "match_interface/v2_center_message.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "frame/widgets/selectable_menu_button.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/input/scripted_input.h"
#include "platform/render/render_system.h"
#include "platform/render/texture.h"
#include "platform/core/mathf.h"
#include "platform/ui/event_system.h"
#include "platform/ui/text.h"
#include "platform/ui/rect_transform.h"
#include "table/v2_cue_ball.h"

namespace Quendra {
namespace {

struct MatchGamepadWindow : WindowedMatchTest {
    IngameUIManager* ui = nullptr;
    void SetUp() override {
        WindowedMatchTest::SetUp();
        ui = gm->Interface().Get();
        ScriptedInput::ConnectGamepad();
    }
    void Hold(GamepadAxis axis, float value, int frames) {
        ScriptedInput::MoveAxis(axis, value);
        Step(frames);
        ScriptedInput::MoveAxis(axis, 0.0f);
        Step();
    }
    void Tap(KeyCode key, int frames = 1) {
        ScriptedInput::PressKey(key);
        Step(frames);
        ScriptedInput::ReleaseKey(key);
        Step();
    }
    void Tap(GamepadButton b) {
        ScriptedInput::PressButton(b);
        Step();
        ScriptedInput::ReleaseButton(b);
        Step();
    }
    bool ReadyToShoot() const { return gm->AreBallsResting() && ui->HitPanel.Interaction() && !gm->IsOver(); }
    GameObject* Selected() const { return UI::EventSystem::Current()->CurrentSelectedGameObject(); }
    static bool Lit(const IngameButton* b) {
        const auto* light = b->GetGameObject()->GetComponent<SelectableMenuButton>();
        return light && light->backLight && light->backLight->ActiveSelf();
    }
};

TEST_F(MatchGamepadWindow, APadPlacesTheCueBallAimsSpinsAndStrikes) {
    // The break starts with the cue ball in hand behind the head string.
    ASSERT_TRUE(StepUntil(
        [&] { return gm->PoolReposition() && gm->PoolReposition()->IsActive() && gm->AreBallsResting(); }, 3000));
    Step(10);
    Transform* marker = gm->PoolReposition()->SimulatedRepositionMarker.Get();
    const Vector3 before = marker->Position();
    Hold(GamepadAxis::LeftY, 1.0f, 20);
    EXPECT_GT((marker->Position() - before).Magnitude(), 0.05f) << "the stick moves the marker";
    Tap(GamepadButton::South);
    ASSERT_TRUE(StepUntil([&] { return !gm->PoolReposition()->IsActive(); }, 60)) << "South drops the cue ball";
    EXPECT_LT((gm->Balls()[0]->GetTransform()->Position() - marker->Position()).Flattened().Magnitude(), 0.05f)
        << "the cue ball lies where the marker was dropped";
    ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 900));
    V2Cue& cue = *gm->CueStick();
    Step(10);

    // The stick turns the aim; fine aim (Info) turns it far less for the same push.
    const float yaw0 = cue.transform()->EulerAngles().y;
    Hold(GamepadAxis::LeftX, 1.0f, 30);
    Step(5);
    const float coarse = std::fabs(Mathf::DeltaAngle(yaw0, cue.transform()->EulerAngles().y));
    EXPECT_GT(coarse, 5.0f) << "the stick turns the aim";
    Tap(GamepadButton::North);
    ASSERT_TRUE(ui->IngameHUD->IsFineAimSwitchedOn()) << "Info switches fine aim on";
    const float yaw1 = cue.transform()->EulerAngles().y;
    Hold(GamepadAxis::LeftX, 1.0f, 30);
    Step(5);
    const float fine = std::fabs(Mathf::DeltaAngle(yaw1, cue.transform()->EulerAngles().y));
    EXPECT_GT(fine, 0.0f);
    EXPECT_LT(fine, coarse * 0.3f);
    Tap(GamepadButton::North);
    EXPECT_FALSE(ui->IngameHUD->IsFineAimSwitchedOn());

    // The right stick moves the spin point up (top spin), R3 centres it again.
    Hold(GamepadAxis::RightY, 1.0f, 20);
    EXPECT_GT(ui->SpinController->GetSpinPosition().y, 0.2f);
    Tap(GamepadButton::RightStick);
    EXPECT_EQ(ui->SpinController->GetSpinPosition().y, 0.0f);

    // Holding South fills the bar; letting go strikes the cue ball.
    const int turn = gm->States()->TurnNumber;
    ScriptedInput::PressButton(GamepadButton::South);
    Step(40);
    EXPECT_GT(ui->PowerController->Fill(), 0.1f);
    ScriptedInput::ReleaseButton(GamepadButton::South);
    ASSERT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120)) << "the shot was played";
    EXPECT_TRUE(StepUntil([&] { return gm->States()->TurnNumber > turn || ReadyToShoot(); }, 4000));
}

TEST_F(MatchGamepadWindow, StartOpensTheMenuOverTheCentreMessageAndThePadWalksItsLitEntries) {
    ASSERT_TRUE(StepUntil([&] { return ui->IngameHUD->MenuButton->IsInteractable() && gm->IsStarted(); }, 3000));
    IngameHUD& hud = *ui->IngameHUD;
    // Both seats of a hot-seat match show the first division's badge on the scoreboard.
    for (const Ref<UI::Image>& badge :
         {ui->Scoreboards->Eightball.LeftPlayerDivision, ui->Scoreboards->Eightball.RightPlayerDivision}) {
        ASSERT_TRUE(badge);
        EXPECT_TRUE(badge->Enabled());
        EXPECT_NE(badge->GetSprite(), nullptr);
    }
    // The first turn's extra-time notice is up while the menu opens.
    ui->SetInfoMessageNoWait("Extra time", "First round bonus", 5.0f, true);
    Tap(GamepadButton::Start);
    ASSERT_TRUE(hud.IsMenuOpen());
    std::vector<IngameButton*> shown;
    for (const Ref<IngameButton>& e : hud.MenuEntries)
        if (e->GetGameObject()->ActiveInHierarchy()) shown.push_back(e.Get());
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(Selected(), shown[0]->GetGameObject());
    EXPECT_TRUE(Lit(shown[0]));
    // The two shop buttons share the top row: right walks along it, down leaves it for the next row.
    Tap(GamepadButton::DPadRight);
    EXPECT_EQ(Selected(), shown[1]->GetGameObject());
    EXPECT_TRUE(Lit(shown[1]));
    EXPECT_FALSE(Lit(shown[0]));
    Tap(GamepadButton::DPadDown);
    EXPECT_EQ(Selected(), shown[2]->GetGameObject());
    EXPECT_TRUE(Lit(shown[2]));
    // Up from the top row wraps to the bottom entry.
    Tap(GamepadButton::DPadUp);
    Tap(GamepadButton::DPadUp);
    EXPECT_EQ(Selected(), shown.back()->GetGameObject());
    // A mouse resting on another entry lights it, until the pad moves on: one entry shows lit.
    const Rect exitRect = dynamic_cast<const UI::RectTransform*>(hud.ExitButton->GetTransform())->ScreenRect();
    ScriptedInput::MoveMouse({5, 5});
    Step(2);
    ScriptedInput::MoveMouse(exitRect.Center());
    Step(2);
    EXPECT_TRUE(Lit(hud.ExitButton.Get()));
    Tap(GamepadButton::DPadDown);
    EXPECT_EQ(Selected(), shown[0]->GetGameObject()) << "down from the bottom wraps to the top row";
    int lit = 0;
    for (IngameButton* e : shown) lit += Lit(e);
    EXPECT_EQ(lit, 1) << "the entry under the resting pointer stays lit beside the selected one";

    const std::string path = std::string(QUENDRA_BINARY_DIR) + "/match_gamepad_menu.png";
    std::remove(path.c_str());
    match->GetWindow().Renderer().RequestFrameCapture(path);
    Step(2);
    auto shot = Texture::FromFile(path);
    ASSERT_TRUE(shot) << shot.Error();
    // Where the centre message's header and the menu panel overlap (away from the panel's own
    // captions and buttons), the panel's colour shows, not the header's white text.
    auto rectOf = [](const Transform* t) { return dynamic_cast<const UI::RectTransform*>(t)->ScreenRect(); };
    const Rect header = rectOf(ui->CenterMessage->HeaderText->GetTransform());
    const Transform* panel = hud.MenuPanel->GetTransform();
    const Rect menu = rectOf(panel);
    int bright = 0, looked = 0;
    for (int y = static_cast<int>(std::max(header.YMin(), menu.YMin()));
         y < static_cast<int>(std::min(header.YMax(), menu.YMax())); ++y)
        for (int x = static_cast<int>(std::max(header.XMin(), menu.XMin()));
             x < static_cast<int>(std::min(header.XMax(), menu.XMax())); ++x) {
            bool onControl = false;
            for (int i = 0; i < panel->ChildCount() && !onControl; ++i) {
                const Rect r = rectOf(panel->GetChild(i));
                onControl = x >= r.XMin() - 8 && x <= r.XMax() + 8 && y >= r.YMin() - 8 && y <= r.YMax() + 8;
            }
            if (onControl) continue;
            ++looked;
            const Color32 c = shot.Value()->GetPixel(x, y);
            if (c.r > 220 && c.g > 220 && c.b > 220) ++bright;
        }
    EXPECT_GT(looked, 100) << "the header and the menu do not overlap where the test looks";
    EXPECT_EQ(bright, 0) << "the centre message draws over the open menu";

    // East closes the menu and leaves no focus behind, so South is the table's again.
    Tap(GamepadButton::East);
    EXPECT_FALSE(hud.IsMenuOpen());
    EXPECT_EQ(Selected(), nullptr);

    // The quit box takes the pad's first press on one of its answers.
    ui->MatchEnd.ShowQuitMessageBox();
    Step(30);
    IngameMessageBox& box = *ui->MessageBox;
    ASSERT_TRUE(box.IsShown());
    Tap(GamepadButton::DPadDown);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_TRUE(Selected() == box.ConfirmButton->GetGameObject() || Selected() == box.CancelButton->GetGameObject());
    box.Hide();
}

// Snooker's ball in hand in the D: the stick moves the marker although the mouse rests elsewhere, and
// South drops the cue ball there.
TEST_F(MatchGamepadWindow, APadPlacesTheCueBallInTheSnookerD) {
    Open(QuendraService::GameType::Snooker);
    auto active = [&] {
        V2SnookerReposition* rep = V2SnookerReposition::Of(*gm);
        return rep && rep->IsActive() && gm->AreBallsResting();
    };
    ASSERT_TRUE(StepUntil(active, 3000));
    ScriptedInput::ConnectGamepad();
    ScriptedInput::MoveMouse({5, 5});
    Step(10);
    V2SnookerReposition& rep = *V2SnookerReposition::Of(*gm);
    Transform* marker = rep.SimulatedRepositionMarker.Get();
    const Vector3 before = marker->Position();
    Hold(GamepadAxis::LeftX, 0.6f, 10);
    Step(5);
    const Vector3 moved = marker->Position();
    EXPECT_GT((moved - before).Magnitude(), 0.02f) << "the stick moves the marker and the resting mouse leaves it";
    Tap(GamepadButton::South);
    ASSERT_TRUE(StepUntil([&] { return !rep.IsActive(); }, 60)) << "South drops the cue ball";
    EXPECT_LT((gm->Balls()[0]->GetTransform()->Position() - moved).Flattened().Magnitude(), 0.05f);

    // The turn buttons beside the camera button: the d-pad's left asks to concede, its right skips an offered turn.
    ui = gm->Interface().Get(); // this test's own match
    ASSERT_TRUE(StepUntil([&] { return CrossPlatformInput::IsGameplayInputEnabled(); }, 600));
    ui->EnableConcede();
    ASSERT_TRUE(ui->TurnButtons.ConcedeShown()) << "hot-seat: the seat at the table may concede";
    Tap(GamepadButton::DPadLeft);
    ASSERT_TRUE(StepUntil([&] { return ui->MessageBox->IsShown(); }, 60)) << "the pad asks to concede";
    EXPECT_EQ(ui->MessageBox->Current().Text, Localization::Localize("ID_ConcedeSnookerMessage"));
    ui->MessageBox->Hide();
    ASSERT_TRUE(StepUntil([&] { return CrossPlatformInput::IsGameplayInputEnabled(); }, 600));
    ui->SetEnableSnookerSkip(true);
    ASSERT_TRUE(ui->SkipTurnButton->GetGameObject()->ActiveInHierarchy());
    Tap(GamepadButton::DPadRight);
    EXPECT_TRUE(StepUntil([&] { return !ui->SkipTurnButton->GetGameObject()->ActiveInHierarchy(); }, 60))
        << "the pad skips the offered turn";
}

// The same match from the keyboard: arrows and Enter place the cue ball, arrows turn the aim, W sets top
// spin, Space held and let go strikes; M opens the menu and Escape closes it.
TEST_F(MatchGamepadWindow, TheKeyboardPlacesAimsSpinsStrikesAndOpensTheMenu) {
    ASSERT_TRUE(StepUntil(
        [&] { return gm->PoolReposition() && gm->PoolReposition()->IsActive() && gm->AreBallsResting(); }, 3000));
    Step(10);
    Transform* marker = gm->PoolReposition()->SimulatedRepositionMarker.Get();
    const Vector3 before = marker->Position();
    Tap(KeyCode::DownArrow, 15);
    EXPECT_GT((marker->Position() - before).Magnitude(), 0.05f);
    Tap(KeyCode::Return);
    ASSERT_TRUE(StepUntil([&] { return !gm->PoolReposition()->IsActive(); }, 60)) << "Enter drops the cue ball";
    ASSERT_TRUE(StepUntil([&] { return ReadyToShoot(); }, 900));
    Step(10);

    const float yaw0 = gm->CueStick()->transform()->EulerAngles().y;
    Tap(KeyCode::LeftArrow, 30);
    Step(5);
    EXPECT_GT(std::fabs(Mathf::DeltaAngle(yaw0, gm->CueStick()->transform()->EulerAngles().y)), 2.0f);
    Tap(KeyCode::W, 20);
    EXPECT_GT(ui->SpinController->GetSpinPosition().y, 0.2f);

    const V2CameraType view = gm->Cameras()->CurrentCameraType();
    Tap(KeyCode::Tab);
    Step(5);
    EXPECT_NE(gm->Cameras()->CurrentCameraType(), view) << "Tab changes the camera";
    Tap(KeyCode::Tab);
    Step(5);

    Tap(KeyCode::M);
    EXPECT_TRUE(ui->IngameHUD->IsMenuOpen());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(ui->IngameHUD->IsMenuOpen()) << "Escape closes the menu rather than asking to quit";
    Step(5);

    ScriptedInput::PressKey(KeyCode::Space);
    Step(40);
    EXPECT_GT(ui->PowerController->Fill(), 0.1f);
    ScriptedInput::ReleaseKey(KeyCode::Space);
    EXPECT_TRUE(StepUntil([&] { return !gm->AreBallsResting(); }, 120)) << "the shot was played";
}

} // namespace
} // namespace Quendra
