/*
 * Switches an overlay's canvas group and then raises the matching event, so listeners run after
 * the group has changed.
 */
#include "frame/panels/overlay_controller.h"

#include "frame/log/logger.h"
#include "frame/tools/gui_extensions.h"

namespace Quendra {

void OverlayController::Show() {
    UI::CanvasGroup* group = ParentCanvasGroup.Get();
    if (!group) {
        Logger::LogError(Name() + ": overlay without a canvas group");
        return;
    }
    // An inactive object would not draw however its group is set.
    if (!group->GetGameObject()->ActiveInHierarchy()) group->GetGameObject()->SetActive(true);
    UI::CanvasGroupExtensionMethods::ShowCanvasGroup(group);
    OnShown.Invoke();
}

void OverlayController::Hide() {
    UI::CanvasGroupExtensionMethods::HideCanvasGroup(ParentCanvasGroup.Get());
    OnHide.Invoke();
}

} // namespace Quendra
