#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class IngameButton;
class IngameUIManager;

// The practice button strip of the match interface: reset, reposition and replay shot, and the hint
// shown once the table is cleared. Shown in practice matches only. Main thread.
class V2PracticeController : public KorvelBehaviour {
public:
    // Scene objects.
    Ref<IngameButton> ResetButton, RepositionButton, ReplayShotButton;
    Ref<GameObject> ResetTooltip;

    // Binds the three buttons to the hub's practice operations.
    void Initialize(IngameUIManager* ingameUIManager);
    void OnResetClicked();
    void OnRepositionClicked();
    void OnReplayClicked();
    // Shows or hides the reset and replay buttons.
    void SetInteractionReplayReset(bool interaction);
    // Makes the reposition button interactable or not.
    void SetInteractionReposition(bool interaction);
    void ShowTooltip(bool enable);
    bool TooltipEnabled() const { return tooltipEnabled; }

protected:
    void Update() override;

private:
    Ref<IngameUIManager> mIngameUIManager;
    bool tooltipEnabled = false;
};

} // namespace Quendra
