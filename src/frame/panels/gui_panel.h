#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

class IIngamePanelHost;
class ShowHideAnimation;
class WebApiConnection;

// Base of the match scene's panels: shown and hidden through the ShowHideAnimation on the same
// object, and listed in the hub's open-panel list while shown, so the device back button closes
// the top one. Initialised once per match scene by the hub. Main thread.
class GuiPanel : public KorvelBehaviour {
public:
    GuiPanel() = default;
    GuiPanel(const GuiPanel& other) : KorvelBehaviour(other) {}

    bool FirstTimeShown = false;
    bool IsVisible = false;
    // Whether a show or hide is still running.
    bool IsAnimationActive() const;

    virtual void Initialize(IIngamePanelHost* ingameUIManager);
    virtual void ShowPanel(bool isInputAffected);
    // What the hub calls for the device back button.
    virtual void BackInput() { HidePanel(); }
    virtual void ShowPanel() { ShowPanel(true); }
    virtual void HidePanel();
    virtual void ShowHideAnimation_ShowAnimationCompleted() {}
    virtual void ShowHideAnimation_HideAnimationCompleted();
    virtual void OnPanelShownForFirstTime() {}

    // Lists the panel as open; runs the first-show hook once.
    void ShowPanelDefaults();

protected:
    // Finds the animation component and subscribes to its completions.
    void Initialize();
    void OnDestroy() override;
    Routine HideAfterShow();

    IIngamePanelHost* mIngameUIManager = nullptr;
    WebApiConnection* mWebConnection = nullptr;
    Ref<ShowHideAnimation> mShowHideAnimation;
};

} // namespace Quendra
