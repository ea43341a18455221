#pragma once
#include "frame/core/korvel_behaviour.h"
#include <vector>

#include "platform/engine/ref.h"

namespace Quendra {

class IngameButton;
class IngameUIManager;
class V2MatchView;

// The match HUD's menu: a menu button that opens and closes the menu group with its two close controls,
// and the pair of buttons that switch precise aiming on and off. Main thread only.
class IngameHUD : public KorvelBehaviour {
public:
    // The HUD buttons (scene).
    Ref<IngameButton> MenuButton, CloseMenuButton, CloseMenuBackground, ExitButton, EnablePreciseAimButton,
        DisablePreciseAimButton;
    // The menu group (scene).
    Ref<GameObject> MenuPanel;
    // The menu's entries top to bottom (scene): a pad or the keys move through the shown ones, and the
    // first shown takes the focus when the menu opens.
    std::vector<Ref<IngameButton>> MenuEntries;
    // Found in the scene at creation.
    Ref<Quendra::IngameUIManager> IngameUIManager;
    Ref<V2MatchView> GameManager;

    // The menu group is active in the scene.
    bool IsMenuOpen() const;
    // Opens the menu when closed, closes it when open.
    void OnMenuButtonClicked();
    // Closes an open menu, then opens the quit confirmation (none in a tutorial match).
    void OnExitButtonClicked();
    // Makes the menu button interactive or not.
    void SetMenuButtonInteraction(bool value);
    // The player switched fine aim on (the disable button shows).
    bool IsFineAimSwitchedOn() const;
    // Precise aim on: the disable button shows, the match's precise aim is on.
    void OnEnablePreciseAimClicked();
    // Precise aim off: the enable button shows again.
    void OnDisablePreciseAimClicked();
    // While precise aim is off, shows the disable button when down and the enable button otherwise.
    void ChangeAimButtonState(bool down);

protected:
    void Awake() override;
    void Start() override;

private:
    void PlayClick();
    void FocusMenu(bool open);
};

} // namespace Quendra
