// The lobby in a real window (Xvfb in CI) driven by SDL's virtual gamepad alone: from the main page up
// to the settings button, into the settings page, along the quality row, and a new quality stored.
#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

#include "content/languages/built_in_languages.h"
#include "content/lobby/lobby_scene.h"
#include "frame/loading/i_loading_web_client.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/settings_manager.h"
#include "frame/settings/settings_panel.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/input/input.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/storage/settings_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_render_pass.h"

namespace Quendra {
namespace {

// Runs the whole lobby in one engine, stepped by hand at a fixed rate, so the test decides when
// time passes. Setup prepares a private settings store before the window and the lobby scene, then
// attaches a virtual pad once the lobby has run for a while. Button presses go in through SDL and
// come back as focus changes, page changes and stored settings, which the test reads from the
// event system, the lobby and the store. Nothing advances between calls to Frames, so each action
// needs frames after it before its result is checked.
class SettingsWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders; the removal below clears what an earlier process with the same id may have
        // left.
        mFolder = std::filesystem::temp_directory_path() / ("quendra_settings_window_" + std::to_string(::getpid()));
        std::filesystem::remove_all(mFolder);
        SettingsStore::StartShared(mFolder);
        // Starts from quality 0, so the 2 read at the end can only come from a change made during
        // the test.
        SettingsStore::Shared().SetInt("VideoSettings", 0);
        Input::Reset();
        WindowSettings settings;
        settings.VSync = false;
        auto opened = Window::Open(settings);
        ASSERT_TRUE(opened) << opened.Error();
        window = std::move(opened.Value());
        // The callbacks capture this raw pointer, so the engine must not be stepped after TearDown
        // resets the window. The size is read on each call, not fixed here.
        Window* w = window.get();
        UI::UIRenderPass::AttachTo(engine, [w] { return &w->Renderer().Overlay(); },
                                   [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
        window->AttachTo(engine);
        ILoadingWebClient::IsOfflineModeEnabled = true;
        BuiltInLanguages::Install("English");
        LobbyScene::Register();
        SceneManager::LoadScene(1);
        Frames(30);
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
        ASSERT_GE(index, 0) << SDL_GetError();
        pad = SDL_JoystickOpen(index);
        ASSERT_NE(pad, nullptr) << SDL_GetError();
        Frames(5);
        ASSERT_TRUE(Input::GamepadConnected()) << "the virtual pad reaches the input facade as a game controller";
    }
    void TearDown() override {
        if (pad) {
            // The id is read while the joystick is still open. Detaching needs a device index,
            // which can shift as devices come and go, so the loop finds it again by id. A failed
            // assertion in SetUp still leads here, hence the null check.
            const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
            SDL_JoystickClose(pad);
            for (int i = 0; i < SDL_NumJoysticks(); ++i)
                if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        }
        window.reset();
        Input::Reset();
        ILoadingWebClient::IsOfflineModeEnabled = false;
        SettingsStore::StopShared();
        std::filesystem::remove_all(mFolder);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60);
    }
    // Presses and releases one button of the virtual pad.
    void Press(SDL_GameControllerButton button) {
        SDL_JoystickSetVirtualButton(pad, button, 1);
        // Both states last two frames, so that the press is seen and the next press of the same
        // button counts as a new one.
        Frames(2);
        SDL_JoystickSetVirtualButton(pad, button, 0);
        Frames(2);
    }
    GameObject* Selected() const { return UI::EventSystem::Current() ? UI::EventSystem::Current()->CurrentSelectedGameObject() : nullptr; }

    Engine engine;
    // Declared after the engine it refers to, so it is destroyed first.
    EngineScope engineCurrent{engine};
    std::unique_ptr<Window> window;
    SDL_Joystick* pad = nullptr;
    std::filesystem::path mFolder;
};

TEST_F(SettingsWindowTest, APadOpensTheSettingsAndChangesTheQuality) {
    auto* lobby = Object::FindObjectOfType<LobbyManager>();
    ASSERT_NE(lobby, nullptr);
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(Selected(), nullptr) << "the first press brings the focus to the main page";
    EXPECT_EQ(Selected()->Name(), "PlayButton");
    Press(SDL_CONTROLLER_BUTTON_DPAD_UP);
    ASSERT_NE(Selected(), nullptr);
    EXPECT_EQ(Selected()->Name(), "SettingsButton");
    Press(SDL_CONTROLLER_BUTTON_A);
    // Sixty steps of 1/60 are one simulated second, time for the page change to finish.
    Frames(60);
    auto* page = dynamic_cast<SettingsPanel*>(lobby->CurrentPanel());
    ASSERT_NE(page, nullptr) << "Submit on the settings button opens the settings page";
    ASSERT_EQ(Selected(), page->LowGraphicQualityToggle->GetGameObject());
    // Two steps right lead from the low toggle to the high one; focus alone is not the choice,
    // which A makes below.
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    Press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    EXPECT_EQ(Selected(), page->HighGraphicQualityToggle->GetGameObject());
    Press(SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(page->HighGraphicQualityToggle->IsOn());
    // The default of -1 tells a missing key from a stored quality.
    EXPECT_EQ(SettingsStore::Shared().GetInt("VideoSettings", -1), 2);
    const std::filesystem::path dir = std::filesystem::path(QUENDRA_BINARY_DIR) / "screenshots";
    std::filesystem::create_directories(dir);
    // The request comes before the frames, as a later frame is the one captured.
    window->Renderer().RequestFrameCapture((dir / "settings_page.png").string());
    Frames(2);
    // The same page in Thai and in Korean, to look at the fallback fonts.
    for (int language : {4, 5}) {
        page->LanguageDropdown->OnLanguageIDChanged(language);
        window->Renderer().RequestFrameCapture((dir / ("settings_page_" + SettingsManager::LanguageName(language) + ".png")).string());
        Frames(2);
    }
    page->LanguageDropdown->OnLanguageIDChanged(0);
    Press(SDL_CONTROLLER_BUTTON_BACK);
    Frames(60);
    EXPECT_NE(lobby->CurrentPanel(), page) << "Back leaves the page";
}

} // namespace
} // namespace Quendra
