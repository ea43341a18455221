#pragma once
#include <functional>

#include "records/web/tutorial_state.h"

namespace Quendra {

class GameObject;

// What the lobby's pages need of the guided tour, which sits above them: whether a step is showing, the
// element a step points at, and the overlay following a page. Set by the lobby scene; unset, there is no
// tour and every call does nothing. Main thread.
struct LobbyTour {
    std::function<bool(int moduleId, int stepId)> IsStepActive;
    // Registers the element a module's step highlights (step ids from 1).
    std::function<void(GameObject* element, QuendraService::TutorialState module, int stepId)> SetHighlightedObject;
    // Shows the current step again, so a highlight registered just now is copied.
    std::function<void()> LoadStep;
    std::function<void(bool open)> ShowHidePopup;
    // The overlay's own input blockers: the top area and the whole screen.
    std::function<void(bool top, bool full)> EnableBlocker;
    // A box that must stay usable holds the overlay hidden; released, the overlay shows again if it was open.
    std::function<void(bool held)> HoldOverlay;

    bool IsActive(int moduleId, int stepId) const { return IsStepActive && IsStepActive(moduleId, stepId); }
    void Highlight(GameObject* element, QuendraService::TutorialState module, int stepId, bool reload) const {
        if (SetHighlightedObject) SetHighlightedObject(element, module, stepId);
        if (reload && LoadStep) LoadStep();
    }
    void ShowPopup(bool open) const {
        if (ShowHidePopup) ShowHidePopup(open);
    }
    void Block(bool top, bool full) const {
        if (EnableBlocker) EnableBlocker(top, full);
    }
    void Hold(bool held) const {
        if (HoldOverlay) HoldOverlay(held);
    }
};

} // namespace Quendra
