// The power bar and the spin selector as the match HUD builds them, driven by scripted pointer events
// and touches; a hub that records what would reach the cue stands in for the cue's side of the hand-off.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>
#include "content/match/match_hud_builder.h"
#include "frame/panels/overlay_controller.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "tests/support/match_rig.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "platform/render/render_scene.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "table/cross_platform_input.h"
#include "table/touch_input_method.h"

namespace Quendra {
namespace {

using CPI = CrossPlatformInput;

// Replaces the four calls that would move or fire the cue and keeps their last values. Distance
// and Aim start at values the panel doesn't send in these tests, so a reported zero can be told
// from no report.
struct RecordingHub : IngameUIManager {
    std::vector<float> Hits;
    std::vector<Vector3> HitSpins;
    float Distance = -1.0f;
    Vector2 Aim{-9, -9};
    bool MouseAim = true;
    void CueHit(float power) override {
        Hits.push_back(power);
        // Read during the call, so each entry is the spin at the moment of the shot with the same
        // index in Hits.
        HitSpins.push_back(SpinController->GetSpinPosition());
    }
    void SetCueDistance(float distance) override { Distance = distance; }
    void SetCueAimPosition(Vector2 spin) override { Aim = spin; }
    void SetEnableMouseAim(bool enable) override { MouseAim = enable; }
};

// Holds one engine and the HUD built on it. A test sets the screen if it needs another size, calls
// Build, and gives the panel input itself, because a fresh panel has none.
struct HitPanel : ::testing::Test {
    static constexpr double kFrame = 1.0 / 60.0;
    Engine engine;
    // Declared after the engine, so it is destroyed first and never outlives the engine it refers
    // to.
    EngineScope engineCurrent{engine};
    RecordingHub* hub = nullptr;
    V2PowerController* bar = nullptr;
    V2SpinController* spin = nullptr;
    UI::EventSystem* events = nullptr;

    void SetUp() override { Screen(1920, 1080); }
    // Input and its module are static and would outlast the fixture, so they are detached while
    // the engine still exists.
    void TearDown() override {
        Input::Detach();
        Input::Reset();
        CPI::SetCurrentInputModule(std::make_shared<TouchInputMethod>());
    }
    // Input and rendering must agree on the size. The reset comes first because it would otherwise
    // undo the settings that follow, and the new touch module starts without touches from an
    // earlier case.
    void Screen(int width, int height) {
        Input::Reset();
        Input::AttachTo(engine);
        Input::SetScreenSize(width, height);
        RenderScene::SetScreenSize(width, height);
        CPI::SetCurrentInputModule(std::make_shared<TouchInputMethod>());
        CPI::EnableInput();
    }
    void Build() {
        events = GameObject::Create("EventSystem")->AddComponent<UI::EventSystem>();
        // A value different from the 1 that a press on the bar sets, so the tests can see the
        // threshold lowered and then put back.
        events->SetPixelDragThreshold(12);
        hub = GameObject::Create("IngameUIManager")->AddComponent<RecordingHub>();
        hub->EventSystem = Ref<UI::EventSystem>(events);
        MatchHudBuilder::Build(*hub);
        hub->Initialize();
        // The controllers are read from the hub only after the builder has made the HUD and
        // Initialize has run. A second Build points them at the new panel.
        bar = hub->PowerController.Get();
        spin = hub->SpinController.Get();
        ASSERT_TRUE(bar && spin);
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(kFrame);
    }
    // The full height of the bar in canvas units; a fill of 1 corresponds to this length.
    float H() const { return bar->ColorTexture->GetRectTransform()->SizeDelta().y; }
    // Zero is the cue picture's resting place, and pulling down makes it negative.
    float PictureY() const { return bar->CueTexture->AnchoredPosition().y; }

    // A press at a point of the bar, a drag of `down` pixels downwards, optionally the release.
    UI::PointerEventData Press() {
        UI::PointerEventData e;
        e.pressPosition = e.position = {1800, 700};
        bar->OnPointerDown(e);
        return e;
    }
    // Screen y grows upwards, so dragging down subtracts: 100 moves the pointer from 700 to 600,
    // and a negative value puts it above the press point. The press position stays, so each drag
    // is measured from the press and not from the last drag.
    void DragTo(UI::PointerEventData& e, float down) {
        e.position = {e.pressPosition.x, e.pressPosition.y - down};
        bar->OnDrag(e);
    }
    void Release(UI::PointerEventData& e) { bar->OnPointerUp(e); }
};

// Pixels are scaled by 1920 over the screen width, divided by the bar height and capped by the
// stat. At 960 wide a drag of 0.25 of the height doubles to 0.5; at stat 5 a drag of twice the
// height stops at 0.375 + 5 * 0.0625 = 0.6875.
TEST_F(HitPanel, DragFillsTheBarScaledToTheReferenceWidthAndCappedByThePowerStat) {
    struct Case {
        int screenWidth, stat;
        float dragOfH, fill;
    };
    // 1920 wide: half the bar height down fills half; stat 0 caps at 0.375; 960 wide needs half the drag.
    for (const Case c : {Case{1920, 10, 0.5f, 0.5f}, Case{1920, 0, 0.5f, 0.375f}, Case{960, 10, 0.25f, 0.5f},
                         Case{1920, 5, 2.0f, 0.6875f}}) {
        SCOPED_TRACE(c.screenWidth * 100 + c.stat);
        Screen(c.screenWidth, c.screenWidth * 9 / 16);
        Build();
        bar->UpdatePowerStat(c.stat);
        hub->SetHitPanelInteraction(true, false);
        auto e = Press();
        // While the bar is pressed, a drag starts after one pixel and mouse aiming is off; the
        // release must restore both.
        EXPECT_EQ(events->PixelDragThreshold(), 1);
        EXPECT_FALSE(hub->MouseAim);
        DragTo(e, c.dragOfH * H());
        EXPECT_NEAR(bar->Fill(), c.fill, 1e-4f);
        EXPECT_NEAR(bar->FinalPercentage(), c.fill, 1e-4f);
        EXPECT_NEAR(hub->Distance, c.fill, 1e-4f);
        // The picture follows the capped fill, not the pointer, so it stops at the limit as the
        // bar does.
        EXPECT_NEAR(PictureY(), -c.fill * H(), 1e-2f);
        Release(e);
        ASSERT_EQ(hub->Hits.size(), 1u);
        EXPECT_NEAR(hub->Hits[0], c.fill, 1e-4f);
        EXPECT_EQ(hub->Distance, 0.0f);
        EXPECT_TRUE(hub->MouseAim);
        EXPECT_EQ(events->PixelDragThreshold(), 12);
        // Removed at once and not at the end of a frame, so the next case builds its HUD without
        // this one around.
        GameObject::DestroyImmediate(hub->GetGameObject());
    }
}

TEST_F(HitPanel, PowerStatMovesTheLimitMarker) {
    Build();
    EXPECT_FLOAT_EQ(V2PowerController::GetPowerPercentageFromStat(0), 0.375f);
    EXPECT_FLOAT_EQ(V2PowerController::GetPowerPercentageFromStat(10), 1.0f);
    bar->UpdatePowerStat(4);
    // Each stat point adds 0.0625 to the base of 0.375, so stat 4 gives 0.625. The marker hangs
    // that share of the bar height down, below a fixed offset of 6.
    EXPECT_FLOAT_EQ(bar->MaxPercentage(), 0.625f);
    EXPECT_NEAR(bar->PowerArrow->AnchoredPosition().y, -6.0f - 0.625f * H(), 1e-3f);
    bar->UpdatePowerStat(99); // out of range: capped at the top stat
    EXPECT_FLOAT_EQ(bar->MaxPercentage(), 1.0f);
}

TEST_F(HitPanel, ReleaseAtOrBelowTheMinimumOrAfterDraggingBackShootsNothing) {
    Build();
    bar->UpdatePowerStat(10);
    hub->SetHitPanelInteraction(true, false);
    for (float drag : {0.02f, 0.0f}) {
        auto e = Press();
        DragTo(e, drag * H());
        Release(e);
    }
    // Dragged down, then back above the press point: empty, picture home, the press goes on.
    auto e = Press();
    DragTo(e, 0.4f * H());
    DragTo(e, -20.0f);
    EXPECT_EQ(bar->Fill(), 0.0f);
    EXPECT_EQ(PictureY(), 0.0f);
    Release(e);
    EXPECT_TRUE(hub->Hits.empty());
    // The counterpart to the empty list above: a slightly longer pull on the same bar does shoot,
    // so the earlier releases were refused for their length.
    e = Press();
    DragTo(e, 0.03f * H());
    Release(e);
    EXPECT_EQ(hub->Hits.size(), 1u);
}

// Whether a press counts is decided when it goes down. Input that arrives during the press must
// not turn it into a drag or a shot.
TEST_F(HitPanel, PressBegunWithoutInputNeverDrags) {
    Build();
    bar->UpdatePowerStat(10);
    auto e = Press(); // the bar takes no input yet
    hub->SetHitPanelInteraction(true, false);
    DragTo(e, 0.5f * H());
    EXPECT_EQ(bar->Fill(), 0.0f);
    Release(e);
    EXPECT_TRUE(hub->Hits.empty());
}

TEST_F(HitPanel, WithoutInputTheBarFollowsTheMirroredPowerUntilBlocked) {
    Build();
    EXPECT_TRUE(bar->DisabledTexture->GetGameObject()->ActiveSelf());
    hub->ApplyCuePoweSync(0.6f);
    // The bar glides to a mirrored power, so it gets two seconds of frames to settle before the
    // comparison.
    Frames(120);
    EXPECT_NEAR(bar->Fill(), 0.6f, 1e-3f);
    EXPECT_NEAR(PictureY(), -0.6f * H(), 0.5f);
    // The opponent shot: bar emptied and later poses ignored until the next turn unblocks it.
    hub->ResetPowerBar(true);
    // Emptying takes effect at once, with no frame in between, unlike the glide to a mirrored
    // power.
    EXPECT_EQ(bar->Fill(), 0.0f);
    hub->ApplyCuePoweSync(0.9f);
    Frames(30);
    EXPECT_EQ(bar->Fill(), 0.0f);
    EXPECT_EQ(PictureY(), 0.0f);
    // Only lifting the block lets poses through again; the 0.9 sent meanwhile is not caught up on,
    // and the bar settles at the new 0.3.
    bar->SetSyncBlock(false);
    hub->ApplyCuePoweSync(0.3f);
    Frames(120);
    EXPECT_NEAR(bar->Fill(), 0.3f, 1e-3f);
}

TEST_F(HitPanel, AfterAShotTheBarEmptiesOnceItsInputGoesOff) {
    Build();
    bar->UpdatePowerStat(10);
    hub->SetHitPanelInteraction(true, false);
    auto e = Press();
    DragTo(e, 0.8f * H());
    Release(e);
    hub->SetHitPanelInteraction(false, false); // the shot disables the cue and with it the bar
    Frames(1);
    EXPECT_EQ(bar->Fill(), 0.0f);
    EXPECT_EQ(PictureY(), 0.0f);
    // Switching the input off and emptying the bar must not count as a second release.
    EXPECT_EQ(hub->Hits.size(), 1u);
}

// Spin: the zoom dot follows touch 0 while pressed; positions are measured from the circle's centre.
struct SpinPanel : HitPanel {
    // Read from the dot itself, so offsets count from the circle's centre only while the dot still
    // rests there, as it does after Build.
    Vector2 Centre() const { return spin->ZoomDot->ScreenPosition(); }
    float Scale() const { return spin->ZoomDot->ScaleFactor(); }
    // The offset is in canvas units and is scaled to pixels here. The pointer event only starts
    // the press and carries no position; the dot reads touch 0, so each touch change needs a frame
    // to be seen.
    void DragZoomDot(Vector2 offset) {
        const Vector2 p = Centre() + offset * Scale();
        UI::PointerEventData e;
        spin->OnPointerDown(e);
        ScriptedInput::TouchDown(0, p);
        Frames(1);
        ScriptedInput::TouchMove(0, p);
        Frames(1);
        ScriptedInput::TouchUp(0, p);
        Frames(1);
    }
    Vector3 Spin() const { return spin->GetSpinPosition(); }
};

// Spin is the dot's offset divided by 213, times 0.905, so 106.5 gives 0.4525. The stat sets how
// far the dot may go: 156 at stat 0 and 262.5 at stat 10, or about 0.663 and 1.115 as spin. The
// diagonal case shows that the limit is a circle: each axis gets 0.663 / 1.414, about 0.469.
TEST_F(SpinPanel, TheZoomDotGivesTheSpinPointClampedToTheStatsCircle) {
    struct Case {
        int stat;
        Vector2 offset;
        Vector3 spin;
    };
    const float at0 = 156.0f / 213.0f * 0.905f, at10 = (156.0f + 106.5f) / 213.0f * 0.905f;
    for (const Case c : {Case{0, {106.5f, 0}, {0.4525f, 0, 0}}, Case{0, {0, 900}, {0, at0, 0}},
                         Case{0, {-600, -600}, {-at0 / std::sqrt(2.0f), -at0 / std::sqrt(2.0f), 0}},
                         Case{10, {900, 0}, {at10, 0, 0}}}) {
        SCOPED_TRACE(c.stat * 1000 + c.offset.x);
        Build();
        hub->SetHitPanelInteraction(true, false);
        spin->UpdateSpinStat(c.stat);
        DragZoomDot(c.offset);
        EXPECT_NEAR(Spin().x, c.spin.x, 1e-3f);
        EXPECT_NEAR(Spin().y, c.spin.y, 1e-3f);
        EXPECT_EQ(Spin().z, 0.0f);
        EXPECT_NEAR(hub->Aim.x, c.spin.x, 1e-3f);
        EXPECT_NEAR(hub->Aim.y, c.spin.y, 1e-3f);
        // The small dot mirrors it at the small circle's scale.
        const Vector2 small = spin->SmallDot->AnchoredPosition();
        const Vector2 zoom = spin->ZoomDot->AnchoredPosition();
        // The two circles differ in size, so the small dot's offset is the zoom dot's, shrunk by
        // the ratio of their widths and by the same 0.905.
        const float ratio = spin->SmallCircle->SizeDelta().x / spin->rectTransform()->SizeDelta().x;
        EXPECT_NEAR(small.x, zoom.x * 0.905f * ratio, 0.05f);
        EXPECT_NEAR(small.y, zoom.y * 0.905f * ratio, 0.05f);
        GameObject::DestroyImmediate(hub->GetGameObject());
    }
    // At the top stat the spin may pass 1, so code that takes it can't assume a range of -1 to 1.
    EXPECT_GT(at10, 1.0f);
}

TEST_F(SpinPanel, CentringResetsTheSpinAndClosesTheOverlay) {
    Build();
    hub->SetHitPanelInteraction(true, false);
    spin->Show();
    EXPECT_EQ(spin->OverlayController->ParentCanvasGroup->Alpha(), 1.0f);
    DragZoomDot({60, -80});
    // Makes sure there is a spin to remove; without it the zeros below would prove nothing.
    ASSERT_NE(Spin().x, 0.0f);
    // One call has to clear four things together: the stored spin, the aim sent to the hub, the
    // zoom dot and the open overlay.
    spin->SetDotToCenter();
    EXPECT_EQ(Spin().x, 0.0f);
    EXPECT_EQ(Spin().y, 0.0f);
    EXPECT_EQ(hub->Aim.x, 0.0f);
    EXPECT_EQ(spin->OverlayController->ParentCanvasGroup->Alpha(), 0.0f);
    EXPECT_EQ(spin->ZoomDot->AnchoredPosition().x, 0.0f);
}

TEST_F(SpinPanel, WithoutInputPressesAreIgnoredAndOnlyTheSmallDotMirrors) {
    Build();
    hub->SetHitPanelInteraction(true, false);
    DragZoomDot({106.5f, 0});
    hub->SetHitPanelInteraction(false, false);
    DragZoomDot({-150, 0});
    // Still the 0.4525 from the drag made with input; the later drag to the left changed nothing.
    EXPECT_NEAR(Spin().x, 0.4525f, 1e-3f);
    hub->ApplySpinPosSync({0, -0.5f});
    // The mirrored dot glides as the bar does, hence the many frames. A spin of -0.5 ends at -18.5
    // units on the small circle.
    Frames(200);
    EXPECT_NEAR(spin->SmallDot->AnchoredPosition().y, -0.5f * 37.0f, 0.05f);
    EXPECT_NEAR(spin->SmallDot->AnchoredPosition().x, 0.0f, 0.05f);
    EXPECT_NEAR(Spin().x, 0.4525f, 1e-3f); // the receiving side keeps its own spin
}

// The seat that watches the break has never had input: its selector and bar look as they do on any later
// turn it watches, not as if they took its touches.
TEST_F(SpinPanel, AWatcherBeforeItsFirstTurnSeesTheSameInputlessPanelAsOnLaterTurns) {
    struct Look {
        Color Circle, Dot, Arrow;
        bool Covered;
    };
    // Reads the panel through the fixture's pointers, so after a rebuild the same lambda looks at
    // the new one. It returns copies, which stay valid once the old panel is destroyed.
    const auto look = [this] {
        const auto colour = [](const Ref<UI::RectTransform>& r) {
            return r->GetGameObject()->GetComponent<UI::Graphic>()->GetColor();
        };
        return Look{colour(spin->SmallCircle), colour(spin->SmallDot), colour(bar->PowerArrow),
                    bar->DisabledTexture->GetGameObject()->ActiveSelf()};
    };
    Build();
    hub->SetHitPanelInteraction(true, false);
    // Input on and then off again puts the panel in the state of a seat that has already had a
    // turn, the look to compare with.
    hub->SetHitPanelInteraction(false, false);
    const Look later = look();
    GameObject::DestroyImmediate(hub->GetGameObject());
    Build();
    // Here the input was never on, so switching it off must still apply the inputless look and not
    // be skipped as no change.
    hub->SetHitPanelInteraction(false, false);
    const Look first = look();
    EXPECT_TRUE(first.Circle == later.Circle);
    EXPECT_TRUE(first.Dot == later.Dot);
    EXPECT_TRUE(first.Arrow == later.Arrow);
    EXPECT_EQ(first.Covered, later.Covered);
    // Equal looks could also mean that both bars are uncovered, so the cover is checked by itself.
    EXPECT_TRUE(later.Covered);
    EXPECT_FALSE(spin->HasInteraction());
    EXPECT_FALSE(bar->HasInteraction());
    // A turn of its own gives the dot its colour back, the same as a panel whose first turn is its own.
    hub->SetHitPanelInteraction(true, false);
    const Color back = look().Dot;
    GameObject::DestroyImmediate(hub->GetGameObject());
    Build();
    hub->SetHitPanelInteraction(true, false);
    EXPECT_TRUE(back == look().Dot);
    EXPECT_FALSE(back == first.Dot) << "the dot of a seat on turn looks as a watcher's";
}

TEST_F(SpinPanel, PracticeReplayKeepsTheShotsSpinAndTheNextTurnCentresIt) {
    Build();
    hub->SetHitPanelInteraction(true, false);
    DragZoomDot({-50, 90});
    const Vector3 shot = Spin();
    // Saved before the table reset, which centres the spin; the replay brings the saved value
    // back.
    hub->SaveLastSpin();
    hub->Practice.ResetTable();
    EXPECT_EQ(Spin().y, 0.0f);
    hub->PracticeReplayShot();
    EXPECT_NEAR(Spin().x, shot.x, 1e-4f);
    EXPECT_NEAR(Spin().y, shot.y, 1e-4f);
    hub->NotifyPracticeTurnStart(); // the replayed turn keeps it
    EXPECT_NEAR(Spin().y, shot.y, 1e-4f);
    // The replay protects the spin for a single turn start; the second one centres it as usual.
    hub->NotifyPracticeTurnStart();
    EXPECT_EQ(Spin().y, 0.0f);
}

// Setting the spin and pulling the bar are separate gestures, so the spin must survive the release
// of the zoom dot and still be there when the bar fires.
TEST_F(SpinPanel, TheShotCarriesTheSpinPoint) {
    Build();
    hub->SetHitPanelInteraction(true, false);
    bar->UpdatePowerStat(10);
    DragZoomDot({0, 106.5f});
    auto e = Press();
    DragTo(e, 0.7f * H());
    Release(e);
    ASSERT_EQ(hub->HitSpins.size(), 1u);
    EXPECT_NEAR(hub->HitSpins[0].y, 0.4525f, 1e-3f);
    EXPECT_NEAR(hub->Hits[0], 0.7f, 1e-4f);
}

// The two stored switches: the numeric power read-out in place of the cue picture, and closing the zoom
// circle when the press ends.
TEST_F(SpinPanel, StoredSettingsSwitchTheNumberReadOutAndTheAutoClose) {
    Build();
    GameObject* gmObject = GameObject::Create("V2KorvelGameManager");
    // Made inactive before the view is added; the view is needed here only to give the hub its
    // settings manager.
    gmObject->SetActive(false);
    V2MatchView* gm = &V2MatchRig::Add(*gmObject);
    V2MatchRig::SetSettings(*gm, GameObject::Create("SettingsManager")->AddComponent<SettingsManager>());
    hub->GameManager = Ref<V2MatchView>(gm);
    hub->SetHitPanelInteraction(true, false);
    auto* picture = bar->CueTexture->GetGameObject()->GetComponent<UI::RawImage>();
    UI::PointerEventData e;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on);
        SettingsStore::Shared().SetBool("PowerShowNumberSettings", on);
        SettingsStore::Shared().SetBool("SpinSettings", on);
        // The stored switch is applied when the cue texture is set, so the call is repeated after
        // each change, even with no texture.
        bar->SetCueTexture(nullptr);
        EXPECT_EQ(picture->Enabled(), !on);
        EXPECT_EQ(bar->NumberObject->ActiveSelf(), on);
        spin->Show();
        spin->OnPointerUp(e);
        EXPECT_EQ(spin->OverlayController->ParentCanvasGroup->Alpha(), on ? 0.0f : 1.0f);
    }
    // The store outlives this test, and leftover switches would change the bar and the overlay in
    // others.
    SettingsStore::Shared().DeleteKey("PowerShowNumberSettings");
    SettingsStore::Shared().DeleteKey("SpinSettings");
}

} // namespace
} // namespace Quendra
