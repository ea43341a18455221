#pragma once
#include <functional>
#include "frame/core/korvel_behaviour.h"
#include "platform/ui/i_pointer_down_handler.h"
#include "platform/ui/i_pointer_enter_handler.h"
#include "platform/ui/i_pointer_exit_handler.h"
#include "platform/ui/i_pointer_up_handler.h"

namespace Quendra {

// Turns one finished swipe over its own area into one of four actions: a press that enters or goes down
// on the area arms it, the first recognised swipe (or leaving, or letting go) disarms it. Main thread.
class SwipeController : public KorvelBehaviour,
                        public UI::IPointerEnterHandler,
                        public UI::IPointerDownHandler,
                        public UI::IPointerExitHandler,
                        public UI::IPointerUpHandler {
public:
    using Action = std::function<void()>;

    void SetActions(Action leftSwipe, Action rightSwipe, Action upSwipe, Action downSwipe);
    bool IsSwipeActive() const { return mIsSwipeActive; }

    void OnPointerEnter(UI::PointerEventData&) override { mIsSwipeActive = true; }
    void OnPointerDown(UI::PointerEventData&) override { mIsSwipeActive = true; }
    void OnPointerExit(UI::PointerEventData&) override { mIsSwipeActive = false; }
    void OnPointerUp(UI::PointerEventData&) override { mIsSwipeActive = false; }

protected:
    void Update() override;

private:
    Action mUpSwipe, mDownSwipe, mLeftSwipe, mRightSwipe;
    bool mIsSwipeActive = false;
};

} // namespace Quendra
