/*
 * Folds the canvas groups from an object up to its topmost ancestor into one effect: alphas
 * multiply, so 0.5 under 0.5 gives 0.25, and one false flag is enough to make the result false.
 */
#include "platform/ui/canvas_group.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject* object) {
    Effect e;
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        bool stop = false;
        const auto* rt = dynamic_cast<const RectTransform*>(t);
        for (CanvasGroup* g : rt ? rt->GetParts().groups : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            e.alpha *= g->mAlpha;
            e.interactable = e.interactable && g->mInteractable;
            e.blocksRaycasts = e.blocksRaycasts && g->mBlocksRaycasts;
            stop = stop || g->mIgnoreParentGroups;
        }
        // Checked once the object's own groups are counted, so a group that ignores its parents
        // still applies itself.
        if (stop) break;
    }
    return e;
}

} // namespace Quendra::UI
