#include <gtest/gtest.h>

#include <filesystem>

#include "../frame/console_capture.h"
#include "frame/debug/capture_frames.h"
#include "frame/debug/debug_object.h"
#include "frame/debug/developer_options.h"
#include "frame/debug/developer_options_panel.h"
#include "frame/debug/lobby_fps_counter.h"
#include "platform/core/command_console.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input.h"
#include "frame/debug/i_current_camera.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/render_scene.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {
namespace {

// A component with a marked private field and a marked property.
class Marked : public Behaviour, public DebugAttribute {
public:
    void DebugFields(std::vector<Value>& out) const override {
        out.push_back({"mSpeed", [this] { return std::to_string(mSpeed); }});
    }
    void DebugProperties(std::vector<Value>& out) const override {
        out.push_back({"Lives", [] { return std::string("3"); }});
    }
    int mSpeed = 7;
};

class CameraSource : public Behaviour, public ICurrentCamera {
public:
    Camera* GetCurrentCamera() const override { return Current.Get(); }
    Ref<Camera> Current;
};

struct DeveloperTools : ::testing::Test {
    Engine engine;
    EngineScope engineCurrent{engine};
};

TEST_F(DeveloperTools, DebugObjectPrintsNameMarkedValuesEachFrameAndWarnsWithoutACamera) {
    GameObject* ball = GameObject::Create("Ball");
    ball->GetTransform()->SetPosition({1, 2, 3});
    Marked* marked = ball->AddComponent<Marked>();
    auto* label = ball->AddComponent<DebugObject>();
    {
        ConsoleCapture console;
        engine.Step(1.0 / 60);
        EXPECT_EQ(label->InfoText(), "") << "no camera manager: nothing is built";
        std::vector<std::string> warnings;
        for (const auto& [level, line] : console.Lines())
            if (level == Console::Level::Warning) warnings.push_back(line);
        EXPECT_EQ(warnings, (std::vector<std::string>{"DebugObject has no camera!", "GUIText OK!"}));
    }

    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->GetTransform()->SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    GameObject* managerObject = GameObject::Create("CameraManager");
    managerObject->AddComponent<CameraSource>()->Current = Ref<Camera>(camera);
    // The camera manager is looked up when the label is made.
    Object::DestroyImmediate(label);
    label = ball->AddComponent<DebugObject>();
    engine.Step(1.0 / 60);
    EXPECT_EQ(label->InfoText(), "Name: Ball\nPos: (1.00, 2.00, 3.00)\nmSpeed: 7\nLives: 3");
    marked->mSpeed = 9;
    label->PrecisionFloat = true;
    label->Attributes = false;
    engine.Step(1.0 / 60);
    EXPECT_EQ(label->InfoText(), "Name: Ball\nPos:\nX: 1\nY: 2\nZ: 3");
    label->Attributes = true;
    label->Name = label->Position = false;
    engine.Step(1.0 / 60);
    EXPECT_EQ(label->InfoText(), "\nmSpeed: 9\nLives: 3") << "the values are read again each frame";

    // The label object goes with the component and shows only while it is enabled.
    GameObject* labelObject = GameObject::Find("DebugObject");
    ASSERT_NE(labelObject, nullptr);
    label->SetEnabled(false);
    EXPECT_FALSE(labelObject->ActiveSelf());
    label->SetEnabled(true);
    EXPECT_TRUE(labelObject->ActiveSelf());
    Object::DestroyImmediate(label);
    EXPECT_EQ(GameObject::Find("DebugObject"), nullptr);
}

TEST_F(DeveloperTools, CaptureFramesMakesItsFolderAndStepsTimeAtItsRate) {
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "capture_frames_test";
    std::filesystem::remove_all(folder);
    auto* capture = GameObject::Create("CaptureFrames")->AddComponent<CaptureFrames>();
    capture->folder = folder.string();
    capture->frameRate = 25;
    for (int i = 0; i < 8; ++i) engine.RunFrame();
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    // However long the frames really took, each counted one twenty-fifth of a second (the first one
    // set the rate).
    EXPECT_NEAR(Time::GameTimeAsDouble(), 7.0 / 25, 1e-6);
    EXPECT_EQ(CaptureFrames::ShotPath("shots", 7), "shots/0007 shot.png");
    Time::SetCaptureFramerate(0);
    std::filesystem::remove_all(folder);
}

// The options panel's "Show FPS" row and the console's "ShowFps" command both reach the lobby's counter;
// the console offers the command only while the counter exists.
TEST_F(DeveloperTools, TheOptionsPanelAndTheConsoleSwitchTheFrameRateCounter) {
    Input::AttachTo(engine);
    GameObject* counterObject = GameObject::Create("LobbyFpsCounter");
    GameObject* display = GameObject::Create("FpsCounter");
    display->SetActive(false);
    auto* counter = counterObject->AddComponent<LobbyFpsCounter>();
    counter->FpsCounter = Ref<GameObject>(display);
    auto* panel = GameObject::Create("Panel")->AddComponent<DeveloperOptionsPanel>();
    engine.Step(1.0 / 60);

    // F1 shows the panel; down moves to "Show FPS", right raises it (to its top, 1), Enter applies it.
    ScriptedInput::PressKey(KeyCode::F1);
    engine.Step(1.0 / 60);
    ScriptedInput::ReleaseKey(KeyCode::F1);
    ASSERT_TRUE(panel->IsShown);
    for (KeyCode key : {KeyCode::DownArrow, KeyCode::RightArrow, KeyCode::RightArrow, KeyCode::Return}) {
        ScriptedInput::PressKey(key);
        engine.Step(1.0 / 60);
        ScriptedInput::ReleaseKey(key);
        engine.Step(1.0 / 60);
    }
    EXPECT_EQ(DeveloperOptions::Current().ShowFPS(), 1);
    EXPECT_EQ(panel->Lines()[1], "> Show FPS: 1  [FPSCounter]");
    EXPECT_TRUE(display->ActiveSelf());

    // The console rows follow the options: "CrashTime", then "ShowFps" with its flag, switched off here.
    ASSERT_EQ(panel->RowCount(), 6);
    panel->SelectedRow = 5;
    panel->ChangeValue(1);
    EXPECT_EQ(panel->Lines()[5], "> ShowFps false");
    panel->RunAction();
    EXPECT_FALSE(display->ActiveSelf());
    EXPECT_TRUE(CommandConsole::Execute("ShowFps on"));
    EXPECT_TRUE(display->ActiveSelf());
    EXPECT_FALSE(CommandConsole::Execute("NoSuchCommand"));
    EXPECT_FALSE(CommandConsole::Execute("  "));

    Object::DestroyImmediate(counterObject);
    EXPECT_FALSE(CommandConsole::IsRegistered("ShowFps"));
    EXPECT_FALSE(CommandConsole::IsRegistered("CrashTime"));
    DeveloperOptions::Current().SetShowFPS(0);
    Input::Detach();
}

} // namespace
} // namespace Quendra
