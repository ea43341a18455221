#pragma once
#include "frame/core/korvel_behaviour.h"
#include "frame/panels/panel_type.h"
#include "frame/panels/show_panel_option.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/selectable.h"

namespace Quendra {

namespace UI {
struct PopupQueueItem;
}
class IIngamePanelHost;
class ILoadingPanelHost;
class ILobbyPanelHost;
class IPanelHost;
class PanelAnimationManager;
class WebApiConnection;
enum class ObjectiveType : int;

// Base of the lobby's pages and popups (and the few lobby-style panels of the start-up screen and
// the match): its registry key, how it stacks, a first-show hook, the "Screen" analytics event,
// gamepad focus, and a show and hide driven by the PanelAnimationManager on the same object.
// Panels never navigate by themselves; the lobby controller calls these operations. Main thread.
class KorvelPanel : public KorvelBehaviour {
public:
    KorvelPanel() = default;
    KorvelPanel(const KorvelPanel& other);

    Quendra::PanelType PanelType = Quendra::PanelType::Main;
    ShowPanelOption ShowOption = ShowPanelOption::HidePrevious;
    bool IsActive = false;
    bool IsVisible = false;
    bool FirstTimeShown = false;
    Ref<PanelAnimationManager> AnimationManager;
    Ref<UI::Selectable> DefaultHighlightedButton;
    Ref<UI::Selectable> LastHighlightedButton;
    Ref<GameObject> CloseButtonObject;
    Event<> OnHideEvent;
    Event<bool> VisibilityChanged;

    // Start-up screen form.
    virtual void Initialize(ILoadingPanelHost* loadingManager, Quendra::PanelType panelType);
    // Lobby form.
    virtual void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType);
    // Match-scene form; keeps the panel type it had.
    virtual void Initialize(IIngamePanelHost* inGameUIManger);
    virtual void ShowPanel();
    virtual void HidePanel();
    virtual void Focus();
    virtual void OnShown(bool visibleAtBackground);
    virtual void OnShown(ObjectiveType objectiveType, bool visibleAtBackground);
    virtual void OnHide();
    virtual void OnVisibilityChanged(bool visibility);
    // Fills the panel from a queued popup before it opens; most panels take nothing from it.
    virtual void ShowPopup(const UI::PopupQueueItem& popupQueueItem) {}
    virtual void OnCloseButtonClicked();
    virtual void OnShownForFirstTime() {}

    // The focus rule: only the duel game-mode page selects a control on focus.
    void HighlightButton();

protected:
    void Init();
    // What every Initialize form does: clears the first-show flag, resets the show option, keeps the owner.
    void TakeOwner(ILoadingPanelHost* loading, ILobbyPanelHost* lobby, IIngamePanelHost* ingame);
    // Whichever owner initialised the panel last.
    IPanelHost* Host() const;

    ILobbyPanelHost* mLobbyManager = nullptr;
    ILoadingPanelHost* mLoadingManager = nullptr;
    IIngamePanelHost* mInGameUIManager = nullptr;
    WebApiConnection* mWebConnection = nullptr;
};

} // namespace Quendra
