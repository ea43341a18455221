#include "frame/input/korvel_input_manager.h"

#include <utility>

#include "frame/input/game_pad_adapter.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "platform/engine/game_object.h"
#include "platform/engine/ref.h"
#include "platform/input/input.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/ui/selectable.h"

namespace Quendra {

namespace {
Ref<GamePadAdapter>& Current() {
    static Ref<GamePadAdapter> adapter;
    return adapter;
}
// The manager whose FocusUsable filters the arrows' search: the last one enabled (a scene's new one
// may come before the old one goes).
KorvelInputManager*& FilterOwner() {
    static KorvelInputManager* owner = nullptr;
    return owner;
}
} // namespace

void KorvelInputManager::Initialize(ILobbyPanelHost* lobbyManager, std::function<bool()> transitionVisible) {
    mLobbyManager = lobbyManager;
    mTransitionVisible = std::move(transitionVisible);
}

void KorvelInputManager::Initialize(IPanelHost* ingameUiManager) { mIngameUiManager = ingameUiManager; }

void KorvelInputManager::SetGamePadAdapter(GamePadAdapter* adapter) {
    Current() = adapter ? Ref<GamePadAdapter>(adapter) : Ref<GamePadAdapter>();
}

void KorvelInputManager::ResetInputActions() { Current() = Ref<GamePadAdapter>(); }

GamePadAdapter* KorvelInputManager::CurrentGamePadAdapter() { return Current().Get(); }

void KorvelInputManager::OnEnable() {
    FilterOwner() = this;
    UI::Selectable::SetNavigationFilter(
        [this](const UI::Selectable& control) { return !FocusUsable || FocusUsable(control.GetGameObject()); });
}

void KorvelInputManager::OnDisable() {
    if (FilterOwner() != this) return;
    FilterOwner() = nullptr;
    UI::Selectable::SetNavigationFilter({});
}

void KorvelInputManager::Update() { Poll(); }

// After the event system's own step, so the press that brings the focus does not also move or submit.
void KorvelInputManager::LateUpdate() { FocusIfNone(); }

void KorvelInputManager::FocusIfNone() {
    UI::EventSystem* events = UI::EventSystem::Current();
    if (!events) return;
    // A page that closed under the focus leaves it on a control no one sees.
    if (GameObject* selected = events->CurrentSelectedGameObject(); selected && FocusUsable && !FocusUsable(selected))
        events->SetSelectedGameObject(nullptr);
    if (events->CurrentSelectedGameObject() || !FocusFallback) return;
    const bool pressed = Input::GetButtonDown("DPadUp") || Input::GetButtonDown("DPadDown") ||
                         Input::GetButtonDown("DPadLeft") || Input::GetButtonDown("DPadRight") ||
                         Input::GetButtonDown("Submit") || Input::GetKeyDown(KeyCode::UpArrow) ||
                         Input::GetKeyDown(KeyCode::DownArrow) || Input::GetKeyDown(KeyCode::LeftArrow) ||
                         Input::GetKeyDown(KeyCode::RightArrow) || Input::GetKeyDown(KeyCode::Tab);
    if (!pressed && !(KeepFocus && mNavigating)) return;
    if (UI::Selectable* target = FocusFallback()) {
        events->SetSelectedGameObject(target->GetGameObject());
        mNavigating = true;
    }
}

void KorvelInputManager::Poll() {
    // A touch or click ends the gamepad highlight; a text field the click gave the focus keeps it.
    if (Input::PrimaryPointerUp()) mNavigating = false;
    if (Input::PrimaryPointerUp())
        if (UI::EventSystem* events = UI::EventSystem::Current();
            events && events->CurrentSelectedGameObject() &&
            !events->CurrentSelectedGameObject()->GetComponent<UI::InputField>())
            events->SetSelectedGameObject(nullptr);
    auto run = [](GamePadActionType type) {
        if (GamePadAdapter* adapter = CurrentGamePadAdapter()) adapter->Run(type);
    };
    // The first button down this frame acts; the others of the same frame are dropped.
    static constexpr std::pair<const char*, GamePadActionType> kButtons[] = {
        {"Submit", GamePadActionType::Submit},
        {"Option", GamePadActionType::Option},
        {"Info", GamePadActionType::Info},
        {"L1", GamePadActionType::L1},
        {"R1", GamePadActionType::R1},
        {"R3", GamePadActionType::R3},
        {"L3", GamePadActionType::L3},
        {"DPadRight", GamePadActionType::DPadRight},
        {"DPadLeft", GamePadActionType::DPadLeft},
        {"DPadUp", GamePadActionType::DPadUp},
        {"DPadDown", GamePadActionType::DPadDown},
        {"Menu", GamePadActionType::Menu},
    };
    for (const auto& [name, type] : kButtons)
        if (Input::GetButtonDown(name)) {
            run(type);
            return;
        }
    const bool tutorial = IsTutorialModuleActive && IsTutorialModuleActive();
    if (!tutorial && (Input::GetButtonDown("Back") || Input::GetButtonDown("Cancel"))) {
        if (mLobbyManager && !(mTransitionVisible && mTransitionVisible())) {
            if (!(BackOverride && BackOverride())) mLobbyManager->Back();
        } else run(GamePadActionType::Cancel);
        return;
    }
    const float x = Input::GetAxisRaw("HorizontalForMacro");
    if (x <= -0.98f) run(GamePadActionType::R_X0);
    else if (x >= 0.98f) run(GamePadActionType::R_X1);
}

} // namespace Quendra
