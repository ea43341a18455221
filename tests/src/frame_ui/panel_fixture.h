/*
 * Gives panel tests a running engine, a canvas with an event system, and a host that answers with
 * fixed values while writing requests down as strings. Tests inherit the fixture, create panels
 * under its root, pass its host to them and move time on by explicit steps. Nothing advances
 * between those steps, so state can be checked at exact moments.
 */
#pragma once
// Shared set-up of the panel tests: an engine, a canvas, a recording host and a panel animator.
#include <memory>
#include <string>
#include <vector>

#include "frame/panels/i_ingame_panel_host.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/panel_animator_controller.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::Testing {

// A lobby and match host that records what the panels ask of it.
struct RecordingHost : ILobbyPanelHost, IIngamePanelHost {
    // One list in call order for sounds, analytics, panel changes and objectives, so tests can
    // compare sequences across kinds.
    std::vector<std::string> calls;
    // Holds plain pointers without owning them; a panel added twice is listed twice.
    std::vector<GuiPanel*> openPanels;
    // Null until a test supplies an object.
    GameObject* blocker = nullptr;

    WebApiConnection* GetWebConnection() override { return nullptr; }
    void PlaySound(SoundType s, bool normal) override {
        calls.push_back("sound " + std::to_string(static_cast<int>(s)) + (normal ? "" : " quiet"));
    }
    // An empty label leaves two slashes together, as in "analytics Screen/Profile//1".
    void SendAnalyticsEvent(const std::string& c, const std::string& a, const std::string& l, int64_t v) override {
        calls.push_back("analytics " + c + "/" + a + "/" + l + "/" + std::to_string(v));
    }
    std::string Localize(const std::string& key) override { return "<" + key + ">"; }
    void GoToPanel(PanelType t) override { calls.push_back("goto " + std::to_string(static_cast<int>(t))); }
    void Back() override { calls.push_back("back"); }
    void HandleObjectiveProgress(ObjectiveType o) override {
        calls.push_back("objective " + std::to_string(static_cast<int>(o)));
    }
    GameObject* GetBlocker() override { return blocker; }
    void AddToPanelList(GuiPanel* p) override { openPanels.push_back(p); }
    // Removes the first match only, so a panel listed twice stays listed once; a panel that is not
    // listed changes nothing.
    void RemoveFromPanelList(GuiPanel* p) override {
        for (auto it = openPanels.begin(); it != openPanels.end(); ++it)
            if (*it == p) {
                // The erase invalidates the iterator, so the loop must end here.
                openPanels.erase(it);
                return;
            }
    }
};

struct PanelFixture {
    Engine engine;
    // Declared after the engine, so it is made after it and destroyed before it. The constructor
    // body relies on the engine being current when it creates objects.
    EngineScope engineCurrent{engine};
    RecordingHost host;
    UI::Canvas* canvas = nullptr;
    UI::RectTransform* root = nullptr;

    PanelFixture() {
        UI::Canvas::SetScreenSize({1920, 1080});
        canvas = UI::DefaultControls::CreateCanvas("Lobby_Canvas");
        root = dynamic_cast<UI::RectTransform*>(canvas->GetTransform());
        UI::DefaultControls::CreateEventSystem();
    }
    // Runs n steps of dt seconds: Frames(5, 0.1) moves time on by half a second.
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // A panel object with a canvas group and, when asked, the panel animator.
    GameObject* PanelObject(const std::string& name, bool withAnimator) {
        UI::RectTransform* rt = UI::DefaultControls::CreateElement(name, root, {600, 400});
        rt->GetGameObject()->AddComponent<UI::CanvasGroup>();
        if (withAnimator)
            rt->GetGameObject()->AddComponent<UI::Animator>()->SetController(
                PanelAnimatorController::Build(0.2f, false));
        return rt->GetGameObject();
    }
};

} // namespace Quendra::Testing
