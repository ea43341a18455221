/*
 * Wires the HUD's menu, exit and precise-aim buttons to their actions and keeps the rest of the
 * interface in step with the menu. OnMenuButtonClicked is the single toggle: the menu button, both
 * close controls and the exit button go through it, so gameplay input, camera button, chat and
 * turn timers change together. FocusMenu then sets up pad navigation for the entries on show. The
 * precise-aim state is shown by which of two buttons is visible.
 */
#include "match_interface/ingame_hud.h"

#include "match/v2_match_commands.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/v2_chat_controller.h"
#include "platform/engine/game_object.h"
#include "table/cross_platform_input.h"
#include "match_interface/v2_camera_ui_manager.h"
#include "frame/input/navigation_extension.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"

#include <cmath>

namespace Quendra {

namespace {
void SetShown(const Ref<IngameButton>& button, bool shown) {
    if (IngameButton* b = button.Get()) b->GetGameObject()->SetActive(shown);
}
// Asks for visibility in the hierarchy, while SetShown changes only the object's own flag: a
// button switched on under a hidden parent still counts as not shown.
bool IsShown(const Ref<IngameButton>& button) {
    const IngameButton* b = button.Get();
    return b && b->GetGameObject()->ActiveInHierarchy();
}
} // namespace

// References already set are kept; the search fills only the empty ones. Start passes the hub
// found here to each button.
void IngameHUD::Awake() {
    if (!IngameUIManager)
        IngameUIManager = Ref<Quendra::IngameUIManager>(FindObjectOfType<Quendra::IngameUIManager>(true));
    if (!GameManager) GameManager = Ref<V2MatchView>(FindObjectOfType<V2MatchView>(true));
}

void IngameHUD::Start() {
    Quendra::IngameUIManager* hub = IngameUIManager.Get();
    if (IngameButton* menu = MenuButton.Get())
        menu->Initialize(
            hub, [this] { OnMenuButtonClicked(); }, true);
    if (IngameButton* exit = ExitButton.Get())
        exit->Initialize(
            hub, [this] { OnExitButtonClicked(); }, true);
    // Both close controls run the same toggle as the menu button and start hidden, because the
    // toggle shows them only together with the menu.
    for (const Ref<IngameButton>& close : {CloseMenuBackground, CloseMenuButton})
        if (IngameButton* b = close.Get())
            b->Initialize(
                hub, [this] { OnMenuButtonClicked(); }, false);
    // Both precise-aim buttons start hidden; ChangeAimButtonState brings up the first one.
    if (IngameButton* b = EnablePreciseAimButton.Get())
        b->Initialize(
            hub, [this] { OnEnablePreciseAimClicked(); }, false);
    if (IngameButton* b = DisablePreciseAimButton.Get())
        b->Initialize(
            hub, [this] { OnDisablePreciseAimClicked(); }, false);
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
    // Read before the panel is switched, because each step below derives from the old state:
    // wasOpen true means closing, so input and camera come back and the timer hold ends.
    const bool wasOpen = menu && menu->ActiveSelf();
    PlayClick();
    if (menu) menu->SetActive(!wasOpen);
    // Gameplay input and the camera button are off while the menu is open.
    CrossPlatformInput::SetGameplayInput(wasOpen);
    if (Quendra::IngameUIManager* hub = IngameUIManager.Get()) {
        if (IngameButton* camera = hub->CameraUIMgr.Get()) camera->SetInteraction(wasOpen, false);
        if (V2ChatController* chat = hub->CurrentChatController()) chat->MenuButtonClicked(!wasOpen);
        // The settings page opens over the open menu, so the hold covers it too.
        hub->TurnTimers.Hold(!wasOpen);
    }
    SetShown(CloseMenuBackground, !wasOpen);
    SetShown(CloseMenuButton, !wasOpen);
    // Has to come after the panel and the close buttons have switched, since it collects only
    // entries that are visible at that moment.
    FocusMenu(!wasOpen);
}

void IngameHUD::FocusMenu(bool open) {
    UI::EventSystem* events = UI::EventSystem::Current();
    if (!events) return;
    std::vector<UI::Selectable*> shown;
    for (const Ref<IngameButton>& entry : MenuEntries)
        if (IngameButton* b = entry.Get(); b && b->GetGameObject()->ActiveInHierarchy()) shown.push_back(b);
    if (!open) {
        // A closed menu keeps no focus, so the next South press is the table's again.
        GameObject* selected = events->CurrentSelectedGameObject();
        // Focus is dropped only when it sits on a menu entry; a selection elsewhere in the
        // interface is left alone.
        for (const Ref<IngameButton>& entry : MenuEntries)
            if (entry && entry->GetGameObject() == selected) events->SetSelectedGameObject(nullptr);
        return;
    }
    if (shown.empty()) return;
    // Entries side by side form a row; the rows form a column that wraps from the bottom to the top.
    std::vector<std::vector<UI::Selectable*>> rows;
    float rowY = 0.0f;
    for (UI::Selectable* entry : shown) {
        const float y = dynamic_cast<const UI::RectTransform*>(entry->GetTransform())->ScreenRect().Center().y;
        // Each entry is compared with the one before it, so MenuEntries must list the neighbours
        // of a row one after another. Centres at 300, 300.4 and 240 give two rows, the first with
        // two entries.
        if (rows.empty() || std::fabs(y - rowY) > 1.0f) rows.emplace_back();
        rows.back().push_back(entry);
        rowY = y;
    }
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Adding the row count before subtracting keeps the unsigned index from wrapping below
        // zero. With 3 rows, up from row 0 is (0 + 3 - 1) % 3 = 2, and down from row 2 is 0. A
        // single row leads to its own first entry.
        UI::Selectable* up = rows[(i + rows.size() - 1) % rows.size()].front();
        UI::Selectable* down = rows[(i + 1) % rows.size()].front();
        UI::NavigationExtension::SetHorizontalNavigation(rows[i], true, nullptr, nullptr, up, down);
    }
    events->SetSelectedGameObject(shown.front()->GetGameObject());
}

void IngameHUD::OnExitButtonClicked() {
    PlayClick();
    // The toggle would open a closed menu, hence the test. Going through it gives back input,
    // camera and timers before the quit box appears.
    if (IsMenuOpen()) OnMenuButtonClicked();
    Quendra::IngameUIManager* hub = IngameUIManager.Get();
    if (hub && !hub->MatchEnd.IsExitMessageBoxDisabled()) hub->MatchEnd.ShowQuitMessageBox();
}

void IngameHUD::SetMenuButtonInteraction(bool value) {
    if (IngameButton* menu = MenuButton.Get()) menu->SetInteraction(value, false);
}

// No separate flag exists: the visible disable button is the state, so hiding its parent also
// makes this false.
bool IngameHUD::IsFineAimSwitchedOn() const { return IsShown(DisablePreciseAimButton); }

void IngameHUD::OnEnablePreciseAimClicked() {
    PlayClick();
    SetShown(EnablePreciseAimButton, false);
    SetShown(DisablePreciseAimButton, true);
    if (V2MatchView* gm = GameManager.Get()) gm->Commands().SetPreciseAim(true);
}

void IngameHUD::OnDisablePreciseAimClicked() {
    PlayClick();
    SetShown(DisablePreciseAimButton, false);
    SetShown(EnablePreciseAimButton, true);
    if (V2MatchView* gm = GameManager.Get()) gm->Commands().SetPreciseAim(false);
}

// Changes the buttons only and sends no command to the match, unlike the two click handlers.
void IngameHUD::ChangeAimButtonState(bool down) {
    const V2MatchView* gm = GameManager.Get();
    // While precise aim is on in the match, the button pair belongs to the click handlers and is
    // not touched here.
    if (gm && gm->IsPreciseAimOn()) return;
    // Skips the swap when the wanted button already shows. After Start neither does, so the first
    // call gets through in both directions.
    if (IsShown(down ? DisablePreciseAimButton : EnablePreciseAimButton)) return;
    SetShown(EnablePreciseAimButton, !down);
    SetShown(DisablePreciseAimButton, down);
}

} // namespace Quendra
