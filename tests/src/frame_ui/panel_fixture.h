#pragma once
// Shared set-up of the panel tests: an engine, a canvas, a recording host and a panel animator.
#include <memory>
#include <string>
#include <vector>

#include "frame/panels/i_ingame_panel_host.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/invisible_animation_behaviour.h"
#include "frame/panels/visible_animation_behaviour.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::Testing {

// A lobby and match host that records what the panels ask of it.
struct RecordingHost : ILobbyPanelHost, IIngamePanelHost {
    std::vector<std::string> calls;
    std::vector<GuiPanel*> openPanels;
    GameObject* blocker = nullptr;

    WebApiConnection* GetWebConnection() override { return nullptr; }
    void PlaySound(SoundType s, bool normal) override {
        calls.push_back("sound " + std::to_string(static_cast<int>(s)) + (normal ? "" : " quiet"));
    }
    void SendAnalyticsEvent(const std::string& c, const std::string& a, const std::string& l, int64_t v) override {
        calls.push_back("analytics " + c + "/" + a + "/" + l + "/" + std::to_string(v));
    }
    std::string Localize(const std::string& key) override { return "<" + key + ">"; }
    void GoToPanel(PanelType t) override { calls.push_back("goto " + std::to_string(static_cast<int>(t))); }
    void Back() override { calls.push_back("back"); }
    void HandleObjectiveProgress(ObjectiveType o) override { calls.push_back("objective " + std::to_string(static_cast<int>(o))); }
    GameObject* GetBlocker() override { return blocker; }
    void AddToPanelList(GuiPanel* p) override { openPanels.push_back(p); }
    void RemoveFromPanelList(GuiPanel* p) override {
        for (auto it = openPanels.begin(); it != openPanels.end(); ++it)
            if (*it == p) {
                openPanels.erase(it);
                return;
            }
    }
};

// The lobby panels' animator: Default -(FadeIn)-> Showing (0.2 s alpha 0..1) -> Shown [visible];
// any -(FadeOut)-> Hiding (0.2 s alpha 1..0) -> Hidden [invisible]; any -(Default)-> Default.
inline std::shared_ptr<UI::AnimatorController> PanelController() {
    using namespace UI;
    auto c = std::make_shared<AnimatorController>();
    c->Parameter("FadeIn", AnimatorParameterType::Trigger)
        .Parameter("FadeOut", AnimatorParameterType::Trigger)
        .Parameter("Default", AnimatorParameterType::Trigger);
    auto fade = [](const char* name, float from, float to) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->Track("", AnimatedProperty::Alpha, {{0.0f, from}, {0.2f, to}});
        return clip;
    };
    c->State("Default");
    c->State("Showing", fade("Showing", 0, 1));
    c->State("Shown").behaviours.push_back([] { return std::make_unique<VisibleAnimationBehaviour>(); });
    c->State("Hiding", fade("Hiding", 1, 0));
    c->State("Hidden").behaviours.push_back([] { return std::make_unique<InvisibleAnimationBehaviour>(); });
    c->Transition("", "Showing", {{"FadeIn"}});
    c->Transition("Showing", "Shown").hasExitTime = true;
    c->Transition("", "Hiding", {{"FadeOut"}});
    c->Transition("Hiding", "Hidden").hasExitTime = true;
    c->Transition("", "Default", {{"Default"}});
    return c;
}

struct PanelFixture {
    Engine engine;
    RecordingHost host;
    UI::Canvas* canvas = nullptr;
    UI::RectTransform* root = nullptr;

    PanelFixture() {
        UI::Canvas::SetScreenSize({1920, 1080});
        canvas = UI::DefaultControls::CreateCanvas("Lobby_Canvas");
        root = dynamic_cast<UI::RectTransform*>(canvas->GetTransform());
        UI::DefaultControls::CreateEventSystem();
    }
    void Frames(int n, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // A panel object with a canvas group and, when asked, the panel animator.
    GameObject* PanelObject(const std::string& name, bool withAnimator) {
        UI::RectTransform* rt = UI::DefaultControls::CreateElement(name, root, {600, 400});
        rt->GetGameObject()->AddComponent<UI::CanvasGroup>();
        if (withAnimator) rt->GetGameObject()->AddComponent<UI::Animator>()->SetController(PanelController());
        return rt->GetGameObject();
    }
};

} // namespace Quendra::Testing
