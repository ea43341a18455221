#pragma once
#include <functional>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GamePadAdapter;
namespace UI {
class Selectable;
}
class ILobbyPanelHost;
class IPanelHost;

// Polls the gamepad once per frame and hands the first button that went down to the current adapter;
// Back goes back one lobby page. The current adapter is process-wide.
class KorvelInputManager : public KorvelBehaviour {
public:
    KorvelInputManager() = default;
    KorvelInputManager(const KorvelInputManager& other) : KorvelBehaviour(other) {}

    // The lobby form: Back goes to LobbyManager.Back unless TransitionVisible answers true.
    void Initialize(ILobbyPanelHost* lobbyManager, std::function<bool()> transitionVisible = {});
    // The match form: Back runs the current adapter's Cancel.
    void Initialize(IPanelHost* ingameUiManager);
    // True while a tutorial module runs: Back is ignored then.
    std::function<bool()> IsTutorialModuleActive;
    // The control a direction or Submit first lands on when nothing has the focus (the shown panel's).
    std::function<UI::Selectable*()> FocusFallback;
    // Once a key or the pad moved the focus, a page that opens or comes back takes it at once, without
    // a press; a touch or a click ends that until the next key. Off by default.
    bool KeepFocus = false;
    // Whether the focused object still belongs to what is shown; a focus that does not is dropped, and
    // while this manager is enabled the arrows' nearest-control search passes over such controls.
    std::function<bool(GameObject*)> FocusUsable;
    // The shown page's own answer to B or Escape in the lobby; true when it took the press instead of Back.
    std::function<bool()> BackOverride;
    // Whether keys or the pad lead now (the last such press came after the last pointer release).
    bool IsNavigating() const { return mNavigating; }

    static void SetGamePadAdapter(GamePadAdapter* adapter);
    static void ResetInputActions();
    // The current adapter, or nullptr (also once its object is gone).
    static GamePadAdapter* CurrentGamePadAdapter();

    // One frame's polling (Update calls it).
    void Poll();
    // Brings the focus to FocusFallback when nothing has it and a direction or Submit went down.
    void FocusIfNone();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    ILobbyPanelHost* mLobbyManager = nullptr;
    IPanelHost* mIngameUiManager = nullptr;
    std::function<bool()> mTransitionVisible;
    bool mNavigating = false;
};

} // namespace Quendra
