#pragma once
#include <functional>

#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_input_state.h"

namespace Quendra {
class GameObject;
}

namespace Quendra::UI {

class BaseInputModule;

// Routes input to the interface once per frame: the pointer to the front-most raycast target (by
// canvas sort order, then draw order; canvas groups that do not block and disabled raycasters let it
// through), presses, clicks, drags past a threshold, scroll; navigation, submit and cancel to the
// selected object. One event system is current: the latest enabled one. Main thread only.
class EventSystem : public Behaviour {
public:
    static EventSystem* Current();

    GameObject* CurrentSelectedGameObject() const { return mSelected.Get(); }
    // Changes the selection: deselect to the old object, select to the new one. Ignored while a
    // selection change is being delivered (a handler cannot re-enter it).
    void SetSelectedGameObject(GameObject* selected);
    bool AlreadySelecting() const { return mSelecting; }
    GameObject* FirstSelectedGameObject() const { return mFirstSelected.Get(); }
    void SetFirstSelectedGameObject(GameObject* go) { mFirstSelected = go; }
    // Pixels the pointer must move from its press position before a drag starts.
    int PixelDragThreshold() const { return mPixelDragThreshold; }
    void SetPixelDragThreshold(int px) { mPixelDragThreshold = px < 0 ? 0 : px; }
    // A threshold of 0.2 inch, the usual for touch screens, for a screen of `dpi` dots per inch.
    void SetDragThresholdFromDpi(float dpi);
    bool SendNavigationEvents() const { return mSendNavigationEvents; }
    void SetSendNavigationEvents(bool v) { mSendNavigationEvents = v; }

    // Whether the pointer is over an interface element that catches it (what the cue and the cameras
    // ask before acting on a touch).
    bool IsPointerOverGameObject() const;
    // The object the pointer is over, or nullptr.
    GameObject* PointerOverObject() const;
    const PointerEventData& Pointer() const { return mPointer; }
    // The input of the frame being processed (text fields read typed text from it).
    const UIInputState& CurrentInput() const { return mInput; }

    // Runs one frame of input now (Update does this with the input module's state).
    void Process(const UIInputState& input);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ProcessPointer(const UIInputState& input);
    void ProcessNavigation(const UIInputState& input);
    void HandlePointerExitAndEnter(GameObject* newEnter);
    void DeselectIfSelectionChanged(GameObject* currentOver);

    UIInputState mInput;
    Ref<GameObject> mSelected;
    Ref<GameObject> mFirstSelected;
    PointerEventData mPointer{this};
    std::vector<Ref<GameObject>> mHovered;
    bool mSelecting = false;
    bool mSendNavigationEvents = true;
    bool mPointerWasPresent = false;
    int mPixelDragThreshold = 10;
    float mLastMoveTime = -1.0f;
};

} // namespace Quendra::UI
