#include "frame/panels/overlay_controller.h"

#include "frame/log/logger.h"

namespace Quendra {

void OverlayController::Show() {
    UI::CanvasGroup* group = ParentCanvasGroup.Get();
    if (!group) {
        Logger::LogError(Name() + ": overlay without a canvas group");
        return;
    }
    if (!group->GetGameObject()->ActiveInHierarchy()) group->GetGameObject()->SetActive(true);
    group->SetAlpha(1.0f);
    group->SetBlocksRaycasts(true);
    group->SetInteractable(true);
    OnShown.Invoke();
}

void OverlayController::Hide() {
    if (UI::CanvasGroup* group = ParentCanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
        group->SetInteractable(false);
    }
    OnHide.Invoke();
}

} // namespace Quendra
