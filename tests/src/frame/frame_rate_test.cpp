// The frame-rate regulator's measurement and decision, the full-screen and resolution watcher, and the
// room's normal-map switch.
#include <gtest/gtest.h>

#include <string>
#include "frame/core/full_screen_watcher.h"
#include "frame/core/korvel_behaviour.h"
#include "frame/localization/localization.h"
#include "frame/settings/fps_regulator.h"
#include "frame/settings/graphic_option_manager.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/quality_settings.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/transform.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/render/screen.h"
#include "platform/storage/settings_store.h"
#include "settings_fixture.h"

using namespace Quendra;

namespace {

// The vertical sync count and the target rate are static settings shared by the whole process, so
// they are set before each test and put back after it.
class FrameRateTest : public Testing::SettingsFixture {
protected:
    FrameRateTest() : SettingsFixture("frame_rate") {
        mRegulator = GameObject::Create("FPSRegulator")->AddComponent<FPSRegulator>();
        QualitySettings::SetVSyncCount(1);
        QualitySettings::SetTargetFrameRate(-1);
        // Runs one frame without letting time pass, so the new regulator has been stepped before a
        // test starts its delay.
        mEngine.Step(0.0);
    }
    ~FrameRateTest() override {
        QualitySettings::SetVSyncCount(1);
        QualitySettings::SetTargetFrameRate(-1);
    }
    void StoreQuality(int level) { SettingsStore::Shared().SetInt("VideoSettings", level); }
    // Frames of `seconds` each until `total` seconds have passed.
    void Run(double seconds, double total) {
        // Steps whole frames and may pass total by less than one frame. Callers therefore keep
        // clear of the limits, as with 4.9 and then 0.2 around the delay of 5 s.
        for (double t = 0; t < total; t += seconds) mEngine.Step(seconds);
    }
    FPSRegulator* mRegulator = nullptr;
};

TEST_F(FrameRateTest, MeasuresAfterTheDelayThenActsOnTheAverage) {
    struct Case {
        double fps;
        int quality, vsync, target; // after the measurement
    };
    // Too slow: one quality step down, the lifted cap kept; moderate: every second refresh; fast: the saved
    // values back.
    for (const Case& c : {Case{20, 1, 0, 300}, Case{40, 2, 2, 300}, Case{60, 2, 1, -1}}) {
        SCOPED_TRACE(c.fps);
        // Each round starts from the same values, because the one before may have changed them:
        // the 20 fps case leaves quality 1, no vertical sync and a target of 300.
        StoreQuality(2);
        QualitySettings::SetVSyncCount(1);
        QualitySettings::SetTargetFrameRate(-1);
        mRegulator->StartRegulation();
        Run(1.0 / c.fps, 4.9);
        EXPECT_FALSE(mRegulator->IsRegulating()) << "waits 5 s";
        Run(1.0 / c.fps, 0.2);
        ASSERT_TRUE(mRegulator->IsRegulating());
        // Vertical sync is off and the cap is at 300 during the measurement, so neither holds the
        // measured rate down.
        EXPECT_EQ(QualitySettings::VSyncCount(), 0);
        EXPECT_EQ(QualitySettings::TargetFrameRate(), 300);
        EXPECT_EQ(QualitySettings::IdleFrameRate(), 0) << "a still table must not slow the measured frames";
        // Takes the run to about 12.6 s after the start, by which time the measurement must have
        // ended.
        Run(1.0 / c.fps, 7.5);
        EXPECT_FALSE(mRegulator->IsRegulating());
        EXPECT_EQ(QualitySettings::IdleFrameRate(), QualitySettings::kDefaultIdleFrameRate);
        EXPECT_NEAR(mRegulator->AverageFps(), c.fps, 0.5);
        // At 20 fps the quality falls from 2 to 1 and the measuring values of 0 and 300 stay. At
        // 40 the quality stays 2 and the sync count becomes 2. At 60 the sync count 1 and target
        // -1 from before the start return.
        EXPECT_EQ(mSettings->VideoSettings(), c.quality);
        EXPECT_EQ(QualitySettings::VSyncCount(), c.vsync);
        EXPECT_EQ(QualitySettings::TargetFrameRate(), c.target);
    }
}

TEST_F(FrameRateTest, LowestQualityNeverMeasuresAndAStartAgainPostpones) {
    StoreQuality(0);
    mRegulator->StartRegulation();
    // Longer than the delay of 5 s, so a measurement would be running by now if the lowest level
    // allowed one.
    Run(0.05, 6);
    EXPECT_FALSE(mRegulator->IsRegulating());
    // Even a direct call finds no lower level and leaves 0 in place.
    mRegulator->TryReducingSettings();
    EXPECT_EQ(mSettings->VideoSettings(), 0);

    StoreQuality(1);
    mRegulator->StartRegulation();
    Run(0.05, 3);
    // The second start comes at 3 s. After 4 s more, 7 s from the first start, the regulator still
    // waits; another 1.2 s makes 5.2 s from the second, and it measures.
    mRegulator->StartRegulation();
    Run(0.05, 4);
    EXPECT_FALSE(mRegulator->IsRegulating()) << "5 s from the last start";
    Run(0.05, 1.2);
    EXPECT_TRUE(mRegulator->IsRegulating());
}

// The match's centre message as the regulator reaches it.
struct QualityNotice : KorvelBehaviour {
    // Both stay empty until a message comes, so comparing them also proves that the call was made.
    std::string Header, Text;
    void ShowMessageNoWait(const std::string& header, const std::string& text, float, bool) {
        Header = header;
        Text = text;
    }
};
struct NoticeHub : KorvelBehaviour {
    Ref<QualityNotice> CenterMessage;
};
struct NoticeMatch : KorvelBehaviour {
    Ref<NoticeHub> Hub;
    // The way to the message is match, Interface(), CenterMessage; the test fills in both
    // references before it hands the match to the regulator.
    Ref<NoticeHub> Interface() const { return Hub; }
};

TEST_F(FrameRateTest, AQualityStepDownTellsThePlayerInTheirLanguage) {
    // The texts differ from their ids, so finding them in the notice proves that they were looked
    // up. The dictionary is shared, hence the Unload at the end.
    Localization::SetDictionary(
        {{"ID_QualityReduced", "Graphics quality lowered"}, {"ID_SetQualitySettings", "Change it in the settings."}});
    GameObject* root = GameObject::Create("Match");
    auto* notice = root->AddComponent<QualityNotice>();
    auto* hub = root->AddComponent<NoticeHub>();
    auto* match = root->AddComponent<NoticeMatch>();
    hub->CenterMessage = Ref<QualityNotice>(notice);
    match->Hub = Ref<NoticeHub>(hub);
    mRegulator->SetGameManager(match);
    StoreQuality(2);
    // Lowers the stored level at once, from 2 to 1, without a measurement.
    mRegulator->TryReducingSettings();
    EXPECT_EQ(mSettings->VideoSettings(), 1);
    EXPECT_EQ(notice->Header, "Graphics quality lowered");
    EXPECT_EQ(notice->Text, "Change it in the settings.");
    Localization::Unload();
}

TEST_F(FrameRateTest, WatcherRaisesScreenChangesAndFullScreenSceneLoads) {
    // Reported before the watcher exists, so its first frame finds nothing changed.
    Screen::Report(1280, 720, false);
    GameObject* go = GameObject::Create("FullScreenWatcher");
    // The watcher has to outlive the scene loads below.
    Object::DontDestroyOnLoad(go);
    go->AddComponent<FullScreenWatcher>();
    // Each event adds a letter: F for entering full screen, W for leaving it, R for a new
    // resolution. One string thus checks both the number and the order of events.
    std::string seen;
    EventConnection full = FullScreenWatcher::FullScreenChanged().Add(
        [&](Object*, const ScreenChangedEventArgs& e) { seen += e.Fullscreen ? "F" : "W"; });
    EventConnection size = FullScreenWatcher::ResolutionChanged().Add([&](Object*, const EventArgs&) { seen += "R"; });
    mEngine.Step(0.02);
    EXPECT_EQ(seen, "");
    Screen::Report(1024, 768, false);
    mEngine.Step(0.02);
    EXPECT_EQ(seen, "R") << "a size change alone";
    SceneManager::RegisterScene(7, "Next", [](Scene) {});
    SceneManager::LoadScene(7);
    // Two frames, so the watcher also runs after the load has taken effect.
    mEngine.Step(0.02);
    mEngine.Step(0.02);
    EXPECT_EQ(seen, "R") << "a windowed scene load raises nothing";
    Screen::Report(1920, 1080, true);
    mEngine.Step(0.02);
    // Mode and size changed in the same report; the full-screen event comes first and adds "FR" to
    // the earlier "R".
    EXPECT_EQ(seen, "RFR");
    SceneManager::LoadScene(7);
    mEngine.Step(0.02);
    mEngine.Step(0.02);
    EXPECT_EQ(seen, "RFRFR") << "after a load in full screen, both at once";
    // The events are static, while the handlers write to the local string, so they must be
    // disconnected before it goes.
    full.Disconnect();
    size.Disconnect();
    Screen::Report(1280, 720, false);
}

TEST(FrameInterval, VerticalSyncCountsRefreshesElseTheTargetRate) {
    struct Case {
        int vsync, target;
        double refresh, seconds;
    };
    // A sync count above 0 decides alone: 2 at 60 Hz gives 1/30 s and the target of 300 is
    // ignored. An unknown refresh rate of 0 counts as 60. Without sync the target decides, and -1
    // gives 1/60 s even on a 144 Hz screen.
    for (const Case& c : {Case{1, -1, 60, 1.0 / 60}, Case{2, 300, 60, 1.0 / 30}, Case{1, -1, 0, 1.0 / 60},
                          Case{0, 300, 60, 1.0 / 300}, Case{0, -1, 144, 1.0 / 60}, Case{1, -1, 144, 1.0 / 144}}) {
        QualitySettings::SetVSyncCount(c.vsync);
        QualitySettings::SetTargetFrameRate(c.target);
        EXPECT_DOUBLE_EQ(QualitySettings::FrameInterval(c.refresh), c.seconds)
            << c.vsync << " " << c.target << " " << c.refresh;
    }
    QualitySettings::SetVSyncCount(1);
    QualitySettings::SetTargetFrameRate(-1);
}

} // namespace

namespace {

TEST(GraphicOptions, NormalMapsSwitchOnlyRoomMaterialsWithANormalMapAndNotTheTableLights) {
    Engine engine;
    EngineScope engineCurrent{engine};
    GameObject* room = GameObject::Create("Room");
    // Hangs a part below the room, which is how the manager can find it through RoomContainer. A
    // null tag leaves the part untagged.
    auto part = [&](const char* name, bool normalMap, const char* tag) {
        GameObject* go = GameObject::Create(name);
        go->GetTransform()->SetParent(room->GetTransform(), false);
        if (tag) go->SetTag(tag);
        MaterialPtr m = Material::Create();
        if (normalMap) m->SetTexture("_BumpMap", Texture::Create(2, 2));
        // Set as the shared material, so a keyword the manager switches shows on the pointer
        // returned to the test.
        go->AddComponent<MeshRenderer>()->SetSharedMaterial(m);
        return m;
    };
    const MaterialPtr wall = part("Wall", true, nullptr), plain = part("Plain", false, nullptr);
    const MaterialPtr lamp = part("Lamp", true, "TableLight");
    auto* options = GameObject::Create("GraphicOptionManager")->AddComponent<GraphicOptionManager>();
    options->RoomContainer = Ref<GameObject>(room);
    options->SetNormalMaps(true);
    EXPECT_TRUE(wall->IsKeywordEnabled("_NORMALMAP"));
    EXPECT_FALSE(plain->IsKeywordEnabled("_NORMALMAP"));
    EXPECT_FALSE(lamp->IsKeywordEnabled("_NORMALMAP"));
    // Switched on by hand: only then would it show if switching normal maps off touched the lamp.
    lamp->EnableKeyword("_NORMALMAP");
    options->SetNormalMaps(false);
    EXPECT_FALSE(wall->IsKeywordEnabled("_NORMALMAP"));
    EXPECT_TRUE(lamp->IsKeywordEnabled("_NORMALMAP")) << "table lights are left alone";
}

} // namespace
