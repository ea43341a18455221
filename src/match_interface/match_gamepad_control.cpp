#include "match_interface/match_gamepad_control.h"

#include <algorithm>
#include <cmath>

#include "frame/input/game_pad_adapter.h"
#include "frame/input/korvel_input_manager.h"
#include "match/target_ball_focus_cam.h"
#include "match/v2_camera_manager.h"
#include "match/v2_cue.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_match_view.h"
#include "match/v2_snooker_reposition.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_hud.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "match_interface/v2_power_controller.h"
#include "match_interface/v2_spin_controller.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/input_field.h"
#include "platform/engine/game_object.h"
#include "table/cross_platform_input.h"

namespace Quendra {

namespace {

bool Key(KeyCode key) { return Input::GetKey(key) && !MatchGamepadControl::Typing(); }
bool KeyDown(KeyCode key) { return Input::GetKeyDown(key) && !MatchGamepadControl::Typing(); }

float KeyPair(KeyCode negative, KeyCode positive) {
    return (Key(positive) ? 1.0f : 0.0f) - (Key(negative) ? 1.0f : 0.0f);
}

// A stick axis with a small dead zone, so a resting stick does not creep.
float Stick(GamepadAxis axis) {
    const float v = Input::GetGamepadAxis(axis);
    return std::fabs(v) < 0.15f ? 0.0f : v;
}

Vector2 Clamped(Vector2 v) { return v.Magnitude() > 1.0f ? v.Normalized() : v; }

// A direction of the top camera's picture laid on the table, for moving the marker as seen.
Vector3 OnTable(Vector3 v, Vector3 fallback) {
    const Vector3 flat = v.Flattened();
    return flat.SqrMagnitude() > 1e-6f ? flat.Normalized() : fallback.Flattened().Normalized();
}

} // namespace

bool MatchGamepadControl::Typing() {
    const UI::EventSystem* events = UI::EventSystem::Current();
    const GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    const UI::InputField* field = selected ? selected->GetComponent<UI::InputField>() : nullptr;
    return field && field->IsFocused();
}

void MatchGamepadControl::Start() { BindPadActions(); }

void MatchGamepadControl::BindPadActions() {
    GamePadAdapter* adapter = InGamePadAdapter.Get();
    if (!adapter) return;
    adapter->Initialize(GamePadAdapter::AdapterType::Selectable);
    Ref<IngameUIManager> hub = Hub;
    // The letter keys of these buttons (M, I, O) type into a focused chat field instead.
    adapter->AddGamepadAction(GamePadActionType::Menu, [hub] {
        if (Typing()) return;
        IngameUIManager* h = hub.Get();
        IngameHUD* hud = h ? h->IngameHUD.Get() : nullptr;
        if (!hud) return;
        // Closing goes through the close control, opening through the menu button, as a tap would.
        IngameButton* control = (hud->IsMenuOpen() ? hud->CloseMenuButton : hud->MenuButton).Get();
        if (control) control->ClickFromPad();
    });
    adapter->AddGamepadAction(GamePadActionType::Info, [hub] {
        if (Typing()) return;
        IngameUIManager* h = hub.Get();
        IngameHUD* hud = h ? h->IngameHUD.Get() : nullptr;
        if (!hud || hud->IsMenuOpen()) return;
        // The pair of switches may both be hidden; the pad switches as they would and shows the one that
        // switches back.
        if (hud->IsFineAimSwitchedOn()) hud->OnDisablePreciseAimClicked();
        else hud->OnEnablePreciseAimClicked();
    });
    adapter->AddGamepadAction(GamePadActionType::Option, [hub] {
        if (Typing()) return;
        IngameUIManager* h = hub.Get();
        V2CameraUIManager* camera = h ? h->CameraUIMgr.Get() : nullptr;
        if (camera && camera->IsInteractable() && CrossPlatformInput::IsGameplayInputEnabled()) camera->ChangeCamera();
    });
    adapter->AddGamepadAction(GamePadActionType::R3, [hub] {
        if (Typing()) return;
        IngameUIManager* h = hub.Get();
        V2SpinController* spin = h ? h->SpinController.Get() : nullptr;
        if (spin && spin->HasInteraction()) spin->SetDotToCenter();
    });
    // Snooker's turn buttons beside the camera button, while they show: right skips the offered turn, left asks
    // to concede (the box confirms). The d-pad walks the menu and the boxes, which switch gameplay input off.
    const auto pressShown = [hub](Ref<IngameButton> IngameUIManager::*button) {
        if (Typing() || !CrossPlatformInput::IsGameplayInputEnabled()) return;
        IngameUIManager* h = hub.Get();
        IngameButton* b = h ? (h->*button).Get() : nullptr;
        if (b && b->GetGameObject()->ActiveInHierarchy() && b->IsInteractable()) b->ClickFromPad();
    };
    adapter->AddGamepadAction(GamePadActionType::DPadRight,
                              [pressShown] { pressShown(&IngameUIManager::SkipTurnButton); });
    adapter->AddGamepadAction(GamePadActionType::DPadLeft,
                              [pressShown] { pressShown(&IngameUIManager::ConcedeButton); });
    KorvelInputManager::SetGamePadAdapter(adapter);
}

Vector2 MatchGamepadControl::MoveInput() {
    return Clamped(Vector2{Stick(GamepadAxis::LeftX) + KeyPair(KeyCode::LeftArrow, KeyCode::RightArrow),
                           Stick(GamepadAxis::LeftY) + KeyPair(KeyCode::DownArrow, KeyCode::UpArrow)});
}

Vector2 MatchGamepadControl::SpinInput() {
    return Clamped(Vector2{Stick(GamepadAxis::RightX) + KeyPair(KeyCode::A, KeyCode::D),
                           Stick(GamepadAxis::RightY) + KeyPair(KeyCode::S, KeyCode::W)});
}

void MatchGamepadControl::Update() {
    IngameUIManager* hub = Hub.Get();
    V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    V2PowerController* power = hub ? hub->PowerController.Get() : nullptr;
    const bool playing = gm && CrossPlatformInput::IsGameplayInputEnabled() && !hub->BlockerActive();
    if (!playing) {
        // Input went away mid-hold (menu, game over): the pull is dropped, no shot.
        if (mPowerHeld && power) power->PullFromKey(0.0f);
        mPowerHeld = false;
        mPower = 0.0f;
        return;
    }
    // Tab is the keyboard's next camera, as the pad's Option.
    if (KeyDown(KeyCode::Tab))
        if (V2CameraUIManager* camera = hub->CameraUIMgr.Get(); camera && camera->IsInteractable())
            camera->ChangeCamera();
    const float dt = Time::DeltaTime();
    if (PlaceCueBall(dt)) return;
    Aim(dt);
}

bool MatchGamepadControl::PlaceCueBall(float dt) {
    IngameUIManager* hub = Hub.Get();
    V2MatchView* gm = hub->GameManager.Get();
    V2EightballReposition* pool = gm->PoolReposition();
    V2SnookerReposition* snooker = gm->SnookerReposition();
    const bool poolActive = pool && pool->IsActive();
    const bool snookerActive = snooker && snooker->IsActive();
    if (!(poolActive || snookerActive) || !hub->RepositionActive) return false;
    Transform* marker = poolActive ? pool->SimulatedRepositionMarker.Get() : snooker->SimulatedRepositionMarker.Get();
    const Camera* top = poolActive ? pool->TopCamera.Get() : snooker->TopCamera.Get();
    if (!marker) return true;
    const Vector2 move = MoveInput();
    const bool drop = Input::GetGamepadButtonDown(GamepadButton::South) || KeyDown(KeyCode::Return) ||
                      KeyDown(KeyCode::KeypadEnter) || KeyDown(KeyCode::Space);
    if (move == Vector2{} && !drop) return true;
    const Transform* view = top ? top->GetTransform() : nullptr;
    const Vector3 right = view ? OnTable(view->Right(), Vector3::Right()) : Vector3::Right();
    const Vector3 up = view ? OnTable(view->Up(), view->Forward()) : Vector3::Forward();
    const float radius = poolActive ? pool->Radius : snooker->BallRadius;
    const Vector3 point = marker->Position() + (right * move.x + up * move.y) * (MarkerSpeed * radius * dt);
    if (poolActive) pool->TrackFinger(point, drop);
    else snooker->TrackPointer(point, drop);
    return true;
}

void MatchGamepadControl::Aim(float dt) {
    IngameUIManager* hub = Hub.Get();
    V2MatchView* gm = hub->GameManager.Get();
    V2Cue* cue = gm->CueStick();
    V2PowerController* power = hub->PowerController.Get();
    // Aiming goes with the cue; the guided match keeps the spin and power controls off while it teaches it.
    const bool myAim = cue && cue->IsCueEnabled();
    const bool myShot = myAim && hub->HitPanel.Interaction();
    if (!myAim) {
        mPowerHeld = false;
        mPower = 0.0f;
        return;
    }
    // Fine aim: the HUD's switch or Shift held; a shoulder held turns slowly that way by itself. With a
    // ball in line the aim slows down as a drag does.
    const IngameHUD* hud = hub->IngameHUD.Get();
    const bool fineOn = (hud && hud->IsFineAimSwitchedOn()) || Key(KeyCode::LeftShift) || Key(KeyCode::RightShift);
    const float shoulders = (Input::GetGamepadButton(GamepadButton::RightShoulder) || Key(KeyCode::E) ? 1.0f : 0.0f) -
                            (Input::GetGamepadButton(GamepadButton::LeftShoulder) || Key(KeyCode::Q) ? 1.0f : 0.0f);
    const float turn = MoveInput().x;
    const float fine = fineOn ? FineAimFactor : (gm->IsPreciseAimOn() ? BallInLineFactor : 1.0f);
    if (!mPowerHeld) cue->TurnAim((turn * fine + shoulders * FineAimFactor) * AimSpeed * dt);
    if (const float pull = MoveInput().y; pull != 0.0f && cue->MouseAimEnabled)
        if (V2CameraManager* cameras = gm->Cameras();
            cameras && cameras->CurrentCameraType() == V2CameraType::TargetBallFocusCam)
            if (TargetBallFocusCam* focus = cameras->FocusCam()) focus->PullBy(pull * FocusPullSpeed * dt);
    if (!myShot) {
        mPowerHeld = false;
        mPower = 0.0f;
        return;
    }

    if (V2SpinController* spin = hub->SpinController.Get()) spin->MoveSpinBy(SpinInput() * (SpinSpeed * dt));

    if (!power) return;
    const bool held = Input::GetGamepadButton(GamepadButton::South) || Key(KeyCode::Space);
    const bool pressed = Input::GetGamepadButtonDown(GamepadButton::South) || KeyDown(KeyCode::Space);
    if (pressed && !mPowerHeld) {
        mPowerHeld = true;
        mPower = 0.0f;
    }
    if (mPowerHeld && held) {
        mPower = std::min(1.0f, mPower + PowerRate * dt);
        power->PullFromKey(mPower);
    } else if (mPowerHeld) {
        mPowerHeld = false;
        mPower = 0.0f;
        power->ReleaseFromKey();
    }
}

} // namespace Quendra
