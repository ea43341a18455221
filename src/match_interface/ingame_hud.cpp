#include "match_interface/ingame_hud.h"

#include "match/v2_korvel_game_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "platform/engine/game_object.h"
#include "table/cross_platform_input.h"
#include "match_interface/v2_camera_ui_manager.h"

namespace Quendra {

namespace {
void SetShown(const Ref<IngameButton>& button, bool shown) {
    if (IngameButton* b = button.Get()) b->GetGameObject()->SetActive(shown);
}
bool IsShown(const Ref<IngameButton>& button) {
    const IngameButton* b = button.Get();
    return b && b->GetGameObject()->ActiveInHierarchy();
}
} // namespace

void IngameHUD::Awake() {
    if (!IngameUIManager) IngameUIManager = Ref<Quendra::IngameUIManager>(FindObjectOfType<Quendra::IngameUIManager>(true));
    if (!GameManager) GameManager = Ref<V2KorvelGameManager>(FindObjectOfType<V2KorvelGameManager>(true));
}

void IngameHUD::Start() {
    Quendra::IngameUIManager* hub = IngameUIManager.Get();
    if (IngameButton* menu = MenuButton.Get()) menu->Initialize(hub, [this] { OnMenuButtonClicked(); }, true);
    if (IngameButton* exit = ExitButton.Get()) exit->Initialize(hub, [this] { OnExitButtonClicked(); }, true);
    for (const Ref<IngameButton>& close : {CloseMenuBackground, CloseMenuButton})
        if (IngameButton* b = close.Get()) b->Initialize(hub, [this] { OnMenuButtonClicked(); }, false);
    if (IngameButton* b = EnablePreciseAimButton.Get()) b->Initialize(hub, [this] { OnEnablePreciseAimClicked(); }, false);
    if (IngameButton* b = DisablePreciseAimButton.Get()) b->Initialize(hub, [this] { OnDisablePreciseAimClicked(); }, false);
}

bool IngameHUD::IsMenuOpen() const {
    const GameObject* menu = MenuPanel.Get();
    return menu && menu->ActiveInHierarchy();
}

void IngameHUD::PlayClick() {
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) hub->PlaySound(SoundType::ButtonClick, true);
}

void IngameHUD::OnMenuButtonClicked() {
    GameObject* menu = MenuPanel.Get();
    const bool wasOpen = menu && menu->ActiveSelf();
    PlayClick();
    if (menu) menu->SetActive(!wasOpen);
    // Gameplay input and the camera button are off while the menu is open.
    CrossPlatformInput::SetGameplayInput(wasOpen);
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) {
        if (IngameButton* camera = hub->CameraUIMgr.Get()) camera->SetInteraction(wasOpen, false);
        if (V2ChatController* chat = hub->CurrentChatController()) chat->MenuButtonClicked();
    }
    SetShown(CloseMenuBackground, !wasOpen);
    SetShown(CloseMenuButton, !wasOpen);
}

void IngameHUD::OnExitButtonClicked() {
    PlayClick();
    if (IsMenuOpen()) OnMenuButtonClicked();
    Quendra::IngameUIManager* hub = IngameUIManager.Get();
    if (hub && !hub->IsExitMessageBoxDisabled()) hub->ShowQuitMessageBox();
}

void IngameHUD::SetMenuButtonInteraction(bool value) {
    if (IngameButton* menu = MenuButton.Get()) menu->SetInteraction(value, false);
}

void IngameHUD::OnEnablePreciseAimClicked() {
    PlayClick();
    SetShown(EnablePreciseAimButton, false);
    SetShown(DisablePreciseAimButton, true);
    if (V2KorvelGameManager* gm = GameManager.Get()) gm->PreciseAimOn = true;
}

void IngameHUD::OnDisablePreciseAimClicked() {
    PlayClick();
    SetShown(DisablePreciseAimButton, false);
    SetShown(EnablePreciseAimButton, true);
    if (V2KorvelGameManager* gm = GameManager.Get()) gm->PreciseAimOn = false;
}

void IngameHUD::ChangeAimButtonState(bool down) {
    const V2KorvelGameManager* gm = GameManager.Get();
    if (gm && gm->PreciseAimOn) return;
    if (IsShown(down ? DisablePreciseAimButton : EnablePreciseAimButton)) return;
    SetShown(EnablePreciseAimButton, !down);
    SetShown(DisablePreciseAimButton, down);
}

} // namespace Quendra
