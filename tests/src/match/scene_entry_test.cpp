/*
 * Starts the match scene through the local launcher and checks what the player can see and use
 * while the room loads and just after. Enter launches a match, chooses the room and steps to the
 * moment the room-load poll begins; later times are measured from there. The tests then step the
 * engine by hand to check the menu button, turn banners, stored settings and HUD buttons. Stored
 * settings live in a temporary folder that is created and removed around each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include "content/match/local_match_launcher.h"
#include "frame/audio/ingame_audio_manager.h"
#include "frame/settings/graphic_option_manager.h"
#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/turn_indicator.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/physics/physics_scene.h"
#include "platform/physics/physics_settings.h"
#include "platform/render/renderer.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"
#include "web/player_data.h"
#include "records/web/match_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"
#include "tests/support/match_rig.h"

namespace Quendra {
namespace {

using QuendraService::MatchType;

// The match scene as the lobby starts it, with a stored-settings file of its own.
struct SceneEntry : ::testing::Test {
    // The engine comes first because the scope and the physics scene are built on it; destruction
    // runs in reverse, so it also goes last.
    Engine engine{EngineSettings{PhysicsSettings::kFixedStep}};
    EngineScope engineCurrent{engine};
    PhysicsScene physics{engine};
    // The process id keeps test processes running at the same time out of each other's folders.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quendra_entry_" + std::to_string(::getpid()));
    // Null until Enter has run, and replaced by each further Enter, so a pointer taken from an
    // earlier match must not be kept.
    V2MatchView* gm = nullptr;
    double entered = 0.0;

    SceneEntry() {
        // Clears anything an earlier run left under the same process id, so every test starts with
        // no stored settings.
        std::filesystem::remove_all(folder);
        SettingsStore::StartShared(folder);
    }
    ~SceneEntry() override {
        // The offline switch is static and outlives the fixture. The store is stopped before its
        // folder is deleted, so it no longer uses the files being removed.
        WebApiConnection::IsOfflineModeEnabled = false;
        SettingsStore::StopShared();
        std::filesystem::remove_all(folder);
    }
    // Loads the match scene; room 0 has no room scene, so it never loads. Returns once the room-load
    // poll has begun, with `entered` the game time at which it began.
    void Enter(MatchType type, int roomId = 3) {
        LocalMatchLauncher::Options options;
        options.TheMatchType = type;
        LocalMatchLauncher::Launch(options);
        // The room id has to be replaced after Launch, which creates the match data, and before
        // the first step, after which the room load may read it.
        GameObject::Find("WebConnection")->GetComponent<WebApiConnection>()->PlayerData->MatchData->User->RoomId =
            roomId;
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        // A failed ASSERT here leaves only Enter, not the calling test, which would then go on
        // with the old gm.
        ASSERT_NE(go, nullptr);
        gm = go->GetComponent<V2MatchView>();
        // The poll must start within five steps, a quarter of a second.
        ASSERT_TRUE(StepUntil([this] { return gm->IsInvoking("CheckRoomIsLoaded"); }, 5));
        entered = Time::GameTimeAsDouble();
    }
    // Twenty steps make a second, so a limit of 100 steps in the tests below allows five seconds.
    void Step() { engine.Step(0.05); }
    // Checks before each step, so a condition that already holds costs no time, and once more at
    // the end, so the last step counts too.
    bool StepUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) Step();
        return done();
    }
    // Stops at the first step that reaches the time, so it overshoots by less than one step: a
    // wait for 29.9 still ends short of 30.
    void StepUntilTime(double seconds) {
        while (Time::GameTimeAsDouble() < entered + seconds) Step();
    }
    // The poll stops once the room is found, so its absence means loaded. It is equally absent
    // before it starts, so this holds only after Enter has returned.
    bool RoomLoaded() const { return !gm->IsInvoking("CheckRoomIsLoaded"); }
    bool MenuInteractive() const { return gm->Interface()->IngameHUD->MenuButton->HasInteraction(); }
    bool BannerActive(const Ref<TurnIndicator>& side) const {
        return side->IndicatorMessageBox->GetGameObject()->ActiveSelf();
    }
};

TEST_F(SceneEntry, MenuButtonBecomesUsableThirtySecondsAfterANeverLoadingRoom) {
    Enter(MatchType::Practice, 0);
    ASSERT_TRUE(gm->Interface()->IngameHUD);
    StepUntilTime(29.9);
    EXPECT_FALSE(MenuInteractive());
    // One step past thirty seconds, enough for the timer to fire even with rounding in the summed
    // steps.
    StepUntilTime(30.05);
    EXPECT_TRUE(MenuInteractive());
    EXPECT_FALSE(RoomLoaded()); // the poll goes on
    EXPECT_FALSE(gm->IsStarted());
}

TEST_F(SceneEntry, RoomLoadedMenuButtonAndTurnBannersByMatchType) {
    struct Case {
        MatchType type;
        bool menuAtLoad;
        bool rightBanner;
    };
    // Practice, VersusAI and Hotseat free the menu as soon as the room loads; the tutorial does
    // not. Only Hotseat shows the right-hand banner as well, since both players sit at this
    // client.
    const Case cases[] = {
        {MatchType::Practice, true, false},
        {MatchType::VersusAI, true, false},
        {MatchType::Hotseat, true, true},
        {MatchType::Tutorial, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Enter(c.type);
        const IngameUIManager& ui = *gm->Interface();
        EXPECT_TRUE(BannerActive(ui.LeftPlayerTurnIndicator));
        EXPECT_FALSE(BannerActive(ui.RightPlayerTurnIndicator));
        ASSERT_TRUE(StepUntil([this] { return RoomLoaded(); }, 100));
        // Loading has to finish before the thirty-second mark; otherwise the menu check below
        // could not tell the room load from the timer.
        EXPECT_LT(Time::GameTimeAsDouble(), entered + 30.0);
        EXPECT_EQ(MenuInteractive(), c.menuAtLoad);
        EXPECT_TRUE(BannerActive(ui.LeftPlayerTurnIndicator));
        EXPECT_EQ(BannerActive(ui.RightPlayerTurnIndicator), c.rightBanner);
        // The tutorial's menu waits for the cool-downs started while the room loaded.
        StepUntilTime(30.05);
        EXPECT_TRUE(MenuInteractive());
        // Both objects are removed at once, not at the end of a frame, so the next Enter does not
        // find the previous match's connection or settings by name.
        Object::DestroyImmediate(GameObject::Find("WebConnection"));
        Object::DestroyImmediate(GameObject::Find("SettingsManager"));
    }
}

TEST_F(SceneEntry, SettingsRoutineAppliesStoredMuteAndVideoTwoFramesAfterTheRoomLoads) {
    struct Case {
        bool sfx;
        int video;
    };
    // The rows take opposite ends: sound off with the lowest video level, then sound on with level
    // 2.
    for (const Case c : {Case{false, 0}, Case{true, 2}}) {
        SCOPED_TRACE(c.video);
        // Stored before Enter, so the values are already there when the scene's settings are read.
        SettingsStore::Shared().SetBool("SfxVolume", c.sfx);
        SettingsStore::Shared().SetInt("VideoSettings", c.video);
        Enter(MatchType::Practice);
        SettingsManager* settings = gm->Settings();
        ASSERT_NE(settings, nullptr);
        int videoChanged = 0;
        // The handler refers to a counter local to this pass, so both are declared together and
        // end together.
        const EventConnection counting = settings->VideoSettingsChanged.Add([&videoChanged] { ++videoChanged; });
        ASSERT_TRUE(StepUntil([this] { return RoomLoaded(); }, 100));
        const GraphicOptionManager* options = V2MatchRig::Parts(*gm).GraphicOptions.Get();
        ASSERT_NE(options, nullptr);
        AudioSource* interfaceSource = gm->GameAudioManager()->UISource();
        ASSERT_NE(interfaceSource, nullptr);
        // The audio manager and the interface share one source, so muting it silences both.
        EXPECT_EQ(interfaceSource, gm->Interface()->audio());

        // The frame the room was found loaded ended one of the two waits.
        EXPECT_FALSE(interfaceSource->Mute());
        EXPECT_EQ(videoChanged, 0);
        Step();
        // The stored flag means sound on, so mute is its opposite: false stored gives a muted
        // source. In the second row the source is unmuted before and after, so the first row is
        // the one that shows the change.
        EXPECT_EQ(interfaceSource->Mute(), !c.sfx);
        EXPECT_EQ(videoChanged, 1);
        // Effects need a level above 0, while the special glass materials need exactly 2; level 0
        // gives the standard material to both props.
        EXPECT_EQ(options->EffectsContainer->ActiveSelf(), c.video > 0);
        EXPECT_EQ(options->PropBardak->SharedMaterial(),
                  c.video == 2 ? options->propGlassBardakMat : options->propGlassStandardMat);
        EXPECT_EQ(options->PropGlass->SharedMaterial(),
                  c.video == 2 ? options->propGlassMat : options->propGlassStandardMat);
        // The special-sound switch is stored again as it was read.
        EXPECT_TRUE(SettingsStore::Shared().HasKey("SpecialSoundEffects"));
        Object::DestroyImmediate(GameObject::Find("WebConnection"));
        Object::DestroyImmediate(GameObject::Find("SettingsManager"));
        // Deleted so that the next pass proves again that the routine writes the key, instead of
        // finding the one from this pass.
        SettingsStore::Shared().DeleteKey("SpecialSoundEffects");
    }
}

TEST_F(SceneEntry, HudMenuAndPreciseAimButtons) {
    Enter(MatchType::Practice);
    IngameHUD& hud = *gm->Interface()->IngameHUD;
    UI::PointerEventData click;
    auto shown = [](const Ref<IngameButton>& b) { return b->GetGameObject()->ActiveSelf(); };
    // Not yet usable while the room loads: a click does nothing.
    hud.MenuButton->OnPointerClick(click);
    EXPECT_FALSE(hud.IsMenuOpen());
    ASSERT_TRUE(StepUntil([this] { return RoomLoaded(); }, 100));
    // The load frees the menu button but opens nothing, and neither precise-aim button shows until
    // ChangeAimButtonState is called.
    EXPECT_FALSE(shown(hud.CloseMenuBackground));
    EXPECT_FALSE(shown(hud.EnablePreciseAimButton));
    EXPECT_FALSE(shown(hud.DisablePreciseAimButton));

    hud.MenuButton->OnPointerClick(click);
    EXPECT_TRUE(hud.IsMenuOpen());
    EXPECT_TRUE(shown(hud.CloseMenuBackground));
    EXPECT_TRUE(shown(hud.CloseMenuButton));
    EXPECT_EQ(gm->Interface()->LastSound(), SoundType::ButtonClick);
    // Clicking outside the menu closes it too, without using the close button.
    hud.CloseMenuBackground->OnPointerClick(click);
    EXPECT_FALSE(hud.IsMenuOpen());
    EXPECT_FALSE(shown(hud.CloseMenuButton));

    // Holding a HUD button stops touch aiming until it is released.
    gm->Interface()->SetEnableMouseAim(true);
    hud.MenuButton->OnPointerDown(click);
    EXPECT_FALSE(gm->Interface()->HitPanel.MouseAimEnabled());
    EXPECT_FALSE(gm->Interface()->RepositionActive);
    // Release restores both aiming and repositioning; no click is needed for that.
    hud.MenuButton->OnPointerUp(click);
    EXPECT_TRUE(gm->Interface()->HitPanel.MouseAimEnabled());
    EXPECT_TRUE(gm->Interface()->RepositionActive);

    // The argument picks which button of the pair shows: false offers enabling, true offers
    // disabling.
    hud.ChangeAimButtonState(false);
    EXPECT_TRUE(shown(hud.EnablePreciseAimButton));
    hud.EnablePreciseAimButton->OnPointerClick(click);
    EXPECT_TRUE(gm->IsPreciseAimOn());
    EXPECT_FALSE(shown(hud.EnablePreciseAimButton));
    EXPECT_TRUE(shown(hud.DisablePreciseAimButton));
    hud.ChangeAimButtonState(false); // ignored while precise aim is on
    EXPECT_TRUE(shown(hud.DisablePreciseAimButton));
    hud.DisablePreciseAimButton->OnPointerClick(click);
    EXPECT_FALSE(gm->IsPreciseAimOn());
    EXPECT_TRUE(shown(hud.EnablePreciseAimButton));
    // Precise aim is off again, so the call takes effect and swaps the buttons.
    hud.ChangeAimButtonState(true);
    EXPECT_TRUE(shown(hud.DisablePreciseAimButton));
    EXPECT_FALSE(shown(hud.EnablePreciseAimButton));
}

} // namespace
} // namespace Quendra
