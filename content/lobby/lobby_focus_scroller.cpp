/*
 * Watches the event system's selected object late in each frame and, only when it has changed,
 * scrolls the views around it. An unchanged focus is left alone, so a player can scroll away from
 * the focused row by hand. ShowInView walks up the parents, and Follow solves one axis.
 */
#include "content/lobby/lobby_focus_scroller.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace Quendra {

namespace {

// The normalized position on one axis that shows [rowMin, rowMax] inside [viewMin, viewMax]; the
// current one when it already shows.
float Follow(float current, float hidden, float viewMin, float viewMax, float rowMin, float rowMax) {
    // Content no longer than the view has nothing to scroll, and the division below needs a length
    // above zero.
    if (hidden <= 0.001f) return current;
    float shift = 0;
    // With a view of 0 to 100, a row at -30 to 10 gives shift 30; with 200 hidden, position 0.5
    // becomes 0.5 - 30 / 200 = 0.35.
    if (rowMax - rowMin >= viewMax - viewMin || rowMin < viewMin) shift = viewMin - rowMin;
    else if (rowMax > viewMax) shift = viewMax - rowMax;
    // The content moves by shift; the normalized position counts the view's offset into the content.
    return std::clamp(current - shift / hidden, 0.0f, 1.0f);
}

} // namespace

void LobbyFocusScroller::ShowInView(GameObject* focused) {
    auto* row = focused ? focused->GetComponent<UI::RectTransform>() : nullptr;
    if (!row) return;
    for (Transform* t = focused->GetTransform()->Parent(); t; t = t->Parent()) {
        auto* scroll = t->GetGameObject()->GetComponent<UI::ScrollRect>();
        UI::RectTransform* content = scroll ? scroll->Content() : nullptr;
        UI::RectTransform* view = scroll ? scroll->Viewport() : nullptr;
        // Parts outside the content, such as the view's own scroll bars, must not move it.
        if (!content || !view || !focused->GetTransform()->IsChildOf(content)) continue;
        const Rect r = row->CanvasRect(), v = view->CanvasRect(), c = content->CanvasRect();
        scroll->StopMovement();
        if (scroll->Vertical())
            scroll->SetVerticalNormalizedPosition(
                Follow(scroll->VerticalNormalizedPosition(), c.height - v.height, v.y, v.YMax(), r.y, r.YMax()));
        if (scroll->Horizontal())
            scroll->SetHorizontalNormalizedPosition(
                Follow(scroll->HorizontalNormalizedPosition(), c.width - v.width, v.x, v.XMax(), r.x, r.XMax()));
    }
}

void LobbyFocusScroller::LateUpdate() {
    const UI::EventSystem* events = UI::EventSystem::Current();
    GameObject* focused = events ? events->CurrentSelectedGameObject() : nullptr;
    if (focused == mLastFocused.Get()) return;
    mLastFocused = Ref<GameObject>(focused);
    ShowInView(focused);
}

} // namespace Quendra
