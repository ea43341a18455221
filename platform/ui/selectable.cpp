/*
 * Keeps the state of a control that can be pressed and selected, paints that state on its target
 * graphic and moves the selection between controls. Pointer and selection handlers only set flags
 * and then call ApplyTransition, which works the state out afresh from the flags and the
 * interactable switches. Enabling a control adds it to a shared list and disabling removes it; the
 * directional search walks that list, so a disabled control is not found. A move goes from OnMove
 * through Navigate, which applies the navigation mode, to the search or to an explicit link.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/object_remap.h"
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/ui/axis_event_data.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace Quendra::UI {
namespace {
// Kept as state of the current engine, so the list belongs to that engine and not to the whole
// program.
struct Selectables {
    std::vector<Selectable*> list;
};
std::vector<Selectable*>& All() { return Engine::Current().State<Selectables>().list; }
} // namespace

// Press, hover and selection flags are left at false, so a copy made while the original is pressed
// does not start out pressed. The references still lead to the original's graphic and neighbours
// until RemapReferences runs.
Selectable::Selectable(const Selectable& o)
    : Behaviour(o),
      mInteractable(o.mInteractable),
      mTransition(o.mTransition),
      mTargetGraphic(o.mTargetGraphic),
      mColors(o.mColors),
      mSpriteState(o.mSpriteState),
      mNavigation(o.mNavigation) {}

const std::vector<Selectable*>& Selectable::AllSelectables() { return All(); }

void Selectable::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(mTargetGraphic);
    remap.Remap(mNavigation.selectOnUp);
    remap.Remap(mNavigation.selectOnDown);
    remap.Remap(mNavigation.selectOnLeft);
    remap.Remap(mNavigation.selectOnRight);
}

void Selectable::Awake() {
    // Only fills a gap: a target set beforehand stays. When the object has no graphic either,
    // ApplyTransition returns without painting.
    if (!mTargetGraphic) mTargetGraphic = GetGameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    All().push_back(this);
    ApplyTransition();
}

void Selectable::OnDisable() {
    // The list holds plain pointers, so an entry left behind would outlive its control. The flags
    // are cleared as well, because a control disabled in mid-press would otherwise come back
    // pressed.
    std::erase(All(), this);
    mPointerDown = mPointerInside = false;
    mHasSelection = false;
    if (Graphic* g = mTargetGraphic.Get()) g->SetTint(Color::White());
}

void Selectable::SetInteractable(bool v) {
    mInteractable = v;
    // Gives up the selection only if this object holds it; another control's selection stays. The
    // switch is already off here, so a repaint during the deselection shows Disabled.
    if (!v) {
        if (EventSystem* es = EventSystem::Current(); es && es->CurrentSelectedGameObject() == GetGameObject())
            es->SetSelectedGameObject(nullptr);
    }
    ApplyTransition();
}

bool Selectable::IsInteractable() const { return mInteractable && CanvasGroup::EffectOn(GetGameObject()).interactable; }

Image* Selectable::GetImage() const { return dynamic_cast<Image*>(mTargetGraphic.Get()); }

// The order of the tests is the priority. A selected control under the pointer reads Selected, not
// Highlighted. Dragging a held press off the control ends Pressed, and coming back inside restores
// it, since IsPressed needs both flags.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (mHasSelection) return SelectionState::Selected;
    if (mPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

// Late update runs this too, so a change that calls no handler here, such as a canvas group
// switching the control off, still shows.
void Selectable::ApplyTransition() {
    Graphic* g = mTargetGraphic.Get();
    if (!g) return;
    const SelectionState state = CurrentSelectionState();
    if (mTransition == Transition::ColorTint) {
        Color c = mColors.normalColor;
        switch (state) {
        case SelectionState::Highlighted: c = mColors.highlightedColor; break;
        case SelectionState::Pressed: c = mColors.pressedColor; break;
        case SelectionState::Selected: c = mColors.selectedColor; break;
        case SelectionState::Disabled: c = mColors.disabledColor; break;
        case SelectionState::Normal: break;
        }
        g->SetTint(c * mColors.colorMultiplier);
    } else {
        // Clears a tint that may remain from the time the transition was ColorTint.
        g->SetTint(Color::White());
    }
    if (mTransition == Transition::SpriteSwap) {
        if (Image* image = GetImage()) {
            // Stays empty for Normal, so the sprite of the previous state is not passed on again.
            SpritePtr s;
            switch (state) {
            case SelectionState::Highlighted: s = mSpriteState.highlightedSprite; break;
            case SelectionState::Pressed: s = mSpriteState.pressedSprite; break;
            case SelectionState::Selected: s = mSpriteState.selectedSprite; break;
            case SelectionState::Disabled: s = mSpriteState.disabledSprite; break;
            case SelectionState::Normal: break;
            }
            image->SetOverrideSprite(s);
        }
    }
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // A request made while the event system is already changing the selection is dropped, which
    // keeps a selection handler from starting a nested change.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetGameObject());
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    // With navigation mode None the control can still be pressed, but the press does not select
    // it.
    if (mNavigation.mode != Navigation::Mode::None) Select();
    mPointerDown = true;
    ApplyTransition();
}

// Has no interactable test, unlike the press: a control switched off while held must still lose
// its pressed flag.
void Selectable::OnPointerUp(PointerEventData&) {
    mPointerDown = false;
    ApplyTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    mPointerInside = true;
    ApplyTransition();
}

void Selectable::OnPointerExit(PointerEventData&) {
    mPointerInside = false;
    ApplyTransition();
}

void Selectable::OnSelect(BaseEventData&) {
    mHasSelection = true;
    ApplyTransition();
}

void Selectable::OnDeselect(BaseEventData&) {
    mHasSelection = false;
    ApplyTransition();
}

void Selectable::OnMove(AxisEventData& e) {
    Selectable* next = nullptr;
    switch (e.moveDir) {
    case MoveDirection::Left: next = FindSelectableOnLeft(); break;
    case MoveDirection::Right: next = FindSelectableOnRight(); break;
    case MoveDirection::Up: next = FindSelectableOnUp(); break;
    case MoveDirection::Down: next = FindSelectableOnDown(); break;
    case MoveDirection::None: break;
    }
    // The event is used only when there is somewhere to go; otherwise it stays unused and the
    // selection stays put.
    if (next && next->IsActiveAndEnabled()) {
        e.Use();
        next->Select();
    }
}

// Horizontal and Vertical modes answer only moves along their own axis. Explicit mode returns the
// link or nothing: an inactive or switched-off neighbour does not fall back to the search.
Selectable* Selectable::Navigate(const Ref<Selectable>& link, Vector2 direction, bool horizontalAxis) const {
    switch (mNavigation.mode) {
    case Navigation::Mode::None: return nullptr;
    case Navigation::Mode::Explicit: {
        Selectable* s = link.Get();
        return s && s->IsActiveAndEnabled() && s->IsInteractable() ? s : nullptr;
    }
    case Navigation::Mode::Horizontal: return horizontalAxis ? FindSelectable(direction) : nullptr;
    case Navigation::Mode::Vertical: return horizontalAxis ? nullptr : FindSelectable(direction);
    case Navigation::Mode::Automatic: return FindSelectable(direction);
    }
    return nullptr;
}

Selectable* Selectable::FindSelectableOnLeft() const { return Navigate(mNavigation.selectOnLeft, {-1, 0}, true); }
Selectable* Selectable::FindSelectableOnRight() const { return Navigate(mNavigation.selectOnRight, {1, 0}, true); }
Selectable* Selectable::FindSelectableOnUp() const { return Navigate(mNavigation.selectOnUp, {0, 1}, false); }
Selectable* Selectable::FindSelectableOnDown() const { return Navigate(mNavigation.selectOnDown, {0, -1}, false); }

namespace {
Selectable::NavigationFilter& Filter() {
    static Selectable::NavigationFilter filter;
    return filter;
}
} // namespace

// After the swap the parameter holds the previous filter, so a caller can keep the result and set
// it again later.
Selectable::NavigationFilter Selectable::SetNavigationFilter(NavigationFilter filter) {
    std::swap(Filter(), filter);
    return filter;
}

Selectable* Selectable::FindSelectable(Vector2 dir) const {
    const auto* rt = dynamic_cast<const RectTransform*>(GetTransform());
    if (!rt) return nullptr;
    const Vector2 from = rt->ScreenRect().Center();
    Selectable* best = nullptr;
    float bestScore = -std::numeric_limits<float>::infinity();
    for (Selectable* s : All()) {
        if (s == this || !s->IsInteractable() || s->mNavigation.mode == Navigation::Mode::None) continue;
        if (Filter() && !Filter()(*s)) continue;
        const auto* other = dynamic_cast<const RectTransform*>(s->GetTransform());
        if (!other) continue;
        const Vector2 v = other->ScreenRect().Center() - from;
        const float along = Vector2::Dot(dir, v);
        // Drops what lies behind or exactly sideways. It also drops a control with the same
        // centre, whose squared distance of zero would be the divisor below.
        if (along <= 0.0f) continue;
        // Prefer what lies straight ahead and near: the projection over the squared distance.
        const float score = along / v.SqrMagnitude();
        // Moving right, a centre at (100, 0) scores 100/10000 = 0.01 and one at (200, 0) scores
        // 0.005, so the nearer wins. One at (50, 50) also scores 0.01; on such a tie the control
        // enabled first stays.
        if (score > bestScore) {
            bestScore = score;
            best = s;
        }
    }
    return best;
}

} // namespace Quendra::UI
