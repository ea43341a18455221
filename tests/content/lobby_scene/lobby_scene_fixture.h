/*
 * Gives each test its own engine and an offline lobby, and steps frames by hand, so animations
 * advance only when a test asks. SetUp must run before the page helpers, which act on the lobby it
 * built.
 */
#pragma once
#include <gtest/gtest.h>

#include "content/loading/loading_scene.h"
#include "content/lobby/lobby_scene.h"
#include "frame/input/korvel_button.h"
#include "lobby/lobby_manager.h"
#include "lobby/top_bar.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/ui/canvas_group.h"
#include "web/web_api_connection.h"

namespace Quendra {

// The lobby scene as the game builds it, stepped until its animations have run.
struct LobbySceneTest : ::testing::Test {
    Engine engine;
    // Declared after the engine it refers to, so it is destroyed first.
    EngineScope engineCurrent{engine};
    LobbyManager* lobby = nullptr;
    WebApiConnection* web = nullptr;

    void SetUp() override {
        WebApiConnection::IsOfflineModeEnabled = true;
        LoadingScene::LoadBuiltInLanguage();
        // The kept web client of an offline start.
        GameObject* webObject = GameObject::Create("WebConnection");
        Object::DontDestroyOnLoad(webObject);
        web = webObject->AddComponent<WebApiConnection>();
        // The lobby pointer stays null until the scene load runs this builder.
        SceneManager::RegisterScene(1, "Lobby", [this](Scene) { lobby = LobbyScene::Build(); });
        SceneManager::LoadScene(1);
        Frames(2);
        ASSERT_TRUE(lobby);
    }
    // The flag is static and would otherwise carry over into the next test.
    void TearDown() override { WebApiConnection::IsOfflineModeEnabled = false; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // Long enough for any show or hide animation to complete.
    void Settle() { Frames(40); }
    void Open(PanelType type) {
        lobby->GoToPanel(type);
        Settle();
    }
    // On the main page this opens the quit box, so loops check the stack's size first.
    void Back() {
        lobby->Back();
        Settle();
    }
    GameObject* BackButton() { return lobby->TopBar->BackButton->GetGameObject(); }
    bool TopBarInteractable() {
        return lobby->TopBar->GetGameObject()->GetComponent<UI::CanvasGroup>()->Interactable();
    }
    // Reads the panel's own flag, whatever its parents' state.
    bool Active(PanelType type) { return lobby->GetPanel(type)->GetGameObject()->ActiveSelf(); }
};

} // namespace Quendra
