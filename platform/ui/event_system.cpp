/*
 * Turns one frame of input into handler calls on game objects. Update runs on the current system
 * alone, takes its input from an input module and passes it to Process, which serves the selected
 * object first and the pointer second. Presses, releases, hover and drags share one mPointer that
 * lives across frames, so a release is judged against what an earlier press stored. Hover is kept
 * as a list of entered objects, and each change of target is worked out as a difference against
 * it.
 */
#include "platform/ui/event_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/axis_event_data.h"
#include "platform/ui/base_input_module.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/graphic_raycaster.h"
#include "platform/ui/i_begin_drag_handler.h"
#include "platform/ui/i_cancel_handler.h"
#include "platform/ui/i_deselect_handler.h"
#include "platform/ui/i_drag_handler.h"
#include "platform/ui/i_end_drag_handler.h"
#include "platform/ui/i_initialize_potential_drag_handler.h"
#include "platform/ui/i_move_handler.h"
#include "platform/ui/i_pointer_click_handler.h"
#include "platform/ui/i_pointer_down_handler.h"
#include "platform/ui/i_pointer_enter_handler.h"
#include "platform/ui/i_pointer_exit_handler.h"
#include "platform/ui/i_pointer_up_handler.h"
#include "platform/ui/i_scroll_handler.h"
#include "platform/ui/i_select_handler.h"
#include "platform/ui/i_submit_handler.h"
#include "platform/ui/i_update_selected_handler.h"

namespace Quendra::UI {
namespace {

// The enabled systems of one engine, in the order they were enabled; the last is the current one.
struct EventSystems {
    std::vector<EventSystem*> list;
};
std::vector<EventSystem*>& Systems() { return Engine::Current().State<EventSystems>().list; }

// Lists the object first and its root last; null gives an empty chain, which the hover code reads
// as "over nothing".
std::vector<GameObject*> ChainOf(GameObject* go) {
    std::vector<GameObject*> chain;
    for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent()) chain.push_back(t->GetGameObject());
    return chain;
}

} // namespace

EventSystem* EventSystem::Current() { return Systems().empty() ? nullptr : Systems().back(); }

void EventSystem::OnEnable() { Systems().push_back(this); }

// Removing the current system makes the one enabled before it current again. The list is changed
// first, so exit handlers called here no longer find this system through Current.
void EventSystem::OnDisable() {
    std::erase(Systems(), this);
    HandlePointerExitAndEnter(nullptr);
}

void EventSystem::SetDragThresholdFromDpi(float dpi) {
    // At 160 dpi this gives 32 pixels; at 2 dpi the rounded 0 is raised to 1. A zero, negative,
    // infinite or NaN dpi keeps the old threshold.
    if (dpi > 0.0f && std::isfinite(dpi)) mPixelDragThreshold = std::max(1, static_cast<int>(std::lround(dpi * 0.2f)));
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (mSelecting) return;
    if (selected == mSelected.Get()) return;
    mSelecting = true;
    BaseEventData data(this);
    ExecuteEvents::Execute<IDeselectHandler>(mSelected.Get(), data, &IDeselectHandler::OnDeselect);
    // Assigned between the two events, so OnDeselect still reads the old object from
    // CurrentSelectedGameObject and OnSelect reads the new one. Either may be null, which Execute
    // ignores.
    mSelected = selected;
    ExecuteEvents::Execute<ISelectHandler>(selected, data, &ISelectHandler::OnSelect);
    mSelecting = false;
}

bool EventSystem::IsPointerOverGameObject() const { return PointerOverObject() != nullptr; }

GameObject* EventSystem::PointerOverObject() const {
    return mPointerWasPresent ? mPointer.pointerEnter.Get() : nullptr;
}

void EventSystem::Update() {
    if (Current() != this) return;
    BaseInputModule* module = nullptr;
    // The first active module in component order supplies the input; with none, the frame is not
    // processed at all.
    for (BaseInputModule* m : GetGameObject()->GetComponents<BaseInputModule>())
        if (m->IsActiveAndEnabled()) {
            module = m;
            break;
        }
    if (module) Process(module->GatherInput());
}

void EventSystem::Process(const UIInputState& input) {
    // Stored before any handler runs, because handlers read it through CurrentInput.
    mInput = input;
    bool consumed = false;
    if (GameObject* selected = mSelected.Get()) {
        BaseEventData data(this);
        ExecuteEvents::Execute<IUpdateSelectedHandler>(selected, data, &IUpdateSelectedHandler::OnUpdateSelected);
        consumed = data.Used(); // a focused text field takes the keys
    }
    if (mSendNavigationEvents && !consumed) ProcessNavigation(input);
    // Consumed input skips navigation, so move and cancel are dropped, but submit still arrives.
    // The selection is read again since the update handler may have changed it.
    if (consumed && input.submit) {
        BaseEventData data(this);
        ExecuteEvents::Execute<ISubmitHandler>(mSelected.Get(), data, &ISubmitHandler::OnSubmit);
    }
    ProcessPointer(input);
}

void EventSystem::ProcessNavigation(const UIInputState& input) {
    GameObject* selected = mSelected.Get();
    if (!selected) return;
    if (input.move.x != 0.0f || input.move.y != 0.0f) {
        AxisEventData data(this);
        data.moveVector = input.move;
        // The larger component picks the direction and a tie goes to the horizontal: (0.5, 0.5) is
        // Right, (0.2, -0.7) is Down.
        if (std::fabs(input.move.x) >= std::fabs(input.move.y))
            data.moveDir = input.move.x > 0 ? MoveDirection::Right : MoveDirection::Left;
        else data.moveDir = input.move.y > 0 ? MoveDirection::Up : MoveDirection::Down;
        ExecuteEvents::Execute<IMoveHandler>(selected, data, &IMoveHandler::OnMove);
    }
    if (input.submit) {
        BaseEventData data(this);
        // Reads mSelected afresh: if the move above shifted the selection, submit and cancel go to
        // the newly selected object.
        ExecuteEvents::Execute<ISubmitHandler>(mSelected.Get(), data, &ISubmitHandler::OnSubmit);
    }
    if (input.cancel) {
        BaseEventData data(this);
        ExecuteEvents::Execute<ICancelHandler>(mSelected.Get(), data, &ICancelHandler::OnCancel);
    }
}

// Moves hover from the old target to the new one. Going from button A to button B in the same
// panel exits A and enters B, while the panel gets neither event. Null exits everything.
void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
    const std::vector<GameObject*> newChain = ChainOf(newEnter);
    // Exit every hovered object that is not on the new chain (deepest first), enter the new ones.
    for (auto it = mHovered.begin(); it != mHovered.end();) {
        GameObject* go = it->Get();
        if (go && std::find(newChain.begin(), newChain.end(), go) != newChain.end()) {
            ++it;
            continue;
        }
        it = mHovered.erase(it);
        if (go) ExecuteEvents::Execute<IPointerExitHandler>(go, mPointer, &IPointerExitHandler::OnPointerExit);
    }
    // Walks the chain backwards, so ancestors are entered before their children.
    for (auto it = newChain.rbegin(); it != newChain.rend(); ++it) {
        GameObject* go = *it;
        const bool already =
            std::any_of(mHovered.begin(), mHovered.end(), [go](const Ref<GameObject>& r) { return r.Get() == go; });
        if (already) continue;
        mHovered.push_back(go);
        ExecuteEvents::Execute<IPointerEnterHandler>(go, mPointer, &IPointerEnterHandler::OnPointerEnter);
    }
    // Set last: handlers called above still see the previous target in pointerEnter.
    mPointer.pointerEnter = newEnter;
}

void EventSystem::DeselectIfSelectionChanged(GameObject* currentOver) {
    // Compares the nearest select handler, not the object hit, so pressing a label inside the
    // selected button keeps the selection. Pressing empty space clears it.
    GameObject* selectHandler = ExecuteEvents::GetEventHandler<ISelectHandler>(currentOver);
    if (selectHandler != mSelected.Get()) SetSelectedGameObject(nullptr);
}

void EventSystem::ProcessPointer(const UIInputState& input) {
    PointerEventData& p = mPointer;
    if (!input.pointerPresent) {
        if (mPointerWasPresent) HandlePointerExitAndEnter(nullptr);
        mPointerWasPresent = false;
        // A touch that ended this frame still releases below.
        if (!input.pointerReleased) return;
    }
    const bool wasPresent = mPointerWasPresent;
    mPointerWasPresent = input.pointerPresent;
    p.Reset();
    // Must run before position is overwritten. The first frame of a pointer's presence gets a zero
    // delta, so a new touch far from the last one is not taken for movement.
    p.delta = wasPresent ? input.pointerPosition - p.position : Vector2{};
    p.position = input.pointerPosition;
    p.scrollDelta = input.scrollDelta;
    const auto hits = GraphicRaycaster::RaycastAll(p.position);
    GameObject* over = hits.empty() ? nullptr : hits.front().gameObject;
    p.pointerCurrentRaycast = over;

    if (input.pointerPressed) {
        p.eligibleForClick = true;
        p.delta = {};
        p.dragging = false;
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        // Deselecting comes before the down event, so a selection made by a down handler is kept.
        DeselectIfSelectionChanged(over);
        if (over != p.pointerEnter.Get()) HandlePointerExitAndEnter(over);
        GameObject* pressed =
            ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(over, p, &IPointerDownHandler::OnPointerDown);
        // Without a down handler the click handler becomes the pressed object, which lets the
        // release find a match.
        if (!pressed) pressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::UnscaledTime();
        // Counts from press to press on the same object: presses at 10.0 and 10.25 seconds give 2,
        // and another at 10.6 starts again at 1.
        if (pressed && pressed == p.lastPress.Get() && now - p.clickTime < 0.3f) ++p.clickCount;
        else p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress = pressed;
        p.rawPointerPress = over;
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = p.pointerDrag.Get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, p, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }

    if (input.pointerReleased) {
        if (GameObject* pressed = p.pointerPress.Get())
            ExecuteEvents::Execute<IPointerUpHandler>(pressed, p, &IPointerUpHandler::OnPointerUp);
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        GameObject* pressed = p.pointerPress.Get();
        // A click needs the release to resolve to the object that was pressed; sliding off before
        // letting go yields only the up event.
        if (pressed && pressed == clickHandler && p.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(pressed, p, &IPointerClickHandler::OnPointerClick);
        // Null when a drag took the press away, so the next press counts as a first click.
        p.lastPress = p.pointerPress;
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        if (GameObject* drag = p.pointerDrag.Get(); drag && p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, p, &IEndDragHandler::OnEndDrag);
        p.dragging = false;
        p.pointerDrag = nullptr;
        // An ended touch has no position to hover at, so hover is cleared and the movement part is
        // skipped.
        if (!input.pointerPresent) {
            HandlePointerExitAndEnter(nullptr);
            return;
        }
    }

    // Movement: hover, the move hook, drags.
    if (over != p.pointerEnter.Get()) HandlePointerExitAndEnter(over);
    if (p.IsPointerMoving()) {
        for (BaseInputModule* m : GetGameObject()->GetComponents<BaseInputModule>())
            if (m->IsActiveAndEnabled()) m->OnPointerMove(over);
    }
    if (GameObject* drag = p.pointerDrag.Get()) {
        if (!p.dragging) {
            const float threshold = static_cast<float>(mPixelDragThreshold);
            // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100
            // and starts the drag, (6, 7) gives 85 and does not. A threshold of 0 starts it in the
            // press frame.
            if (!p.useDragThreshold || (p.pressPosition - p.position).SqrMagnitude() >= threshold * threshold) {
                ExecuteEvents::Execute<IBeginDragHandler>(drag, p, &IBeginDragHandler::OnBeginDrag);
                p.dragging = true;
            }
        }
        if (p.dragging) {
            // A drag takes the press away from whatever else was pressed (a button inside a scroll view).
            if (GameObject* pressed = p.pointerPress.Get(); pressed && pressed != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(pressed, p, &IPointerUpHandler::OnPointerUp);
                // Stops the coming release from clicking. When the pressed object is itself the
                // drag target this block is skipped and the click stays possible.
                p.eligibleForClick = false;
                p.pointerPress = nullptr;
                p.rawPointerPress = nullptr;
            }
            if (p.IsPointerMoving() || input.pointerPressed)
                ExecuteEvents::Execute<IDragHandler>(drag, p, &IDragHandler::OnDrag);
        }
    }
    // Scroll goes to the nearest ancestor with a live handler, so a list scrolls while the pointer
    // is over its rows.
    if (p.scrollDelta.SqrMagnitude() > 0.0f)
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, p, &IScrollHandler::OnScroll);
}

} // namespace Quendra::UI
