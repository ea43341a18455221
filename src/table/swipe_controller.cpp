/*
 * Holds four handlers and, while a pointer event has it armed, asks CrossPlatformInput on each
 * update for a swipe direction and runs the matching handler. SetActions replaces all four
 * together.
 */
#include "table/swipe_controller.h"

#include <utility>
#include "table/cross_platform_input.h"
#include "table/swipe_type.h"

namespace Quendra {

void SwipeController::SetActions(Action leftSwipe, Action rightSwipe, Action upSwipe, Action downSwipe) {
    mLeftSwipe = std::move(leftSwipe);
    mRightSwipe = std::move(rightSwipe);
    mUpSwipe = std::move(upSwipe);
    mDownSwipe = std::move(downSwipe);
}

void SwipeController::Update() {
    if (!mIsSwipeActive) return;
    const SwipeType swipe = CrossPlatformInput::GetSwipeDirection();
    if (swipe == SwipeType::None) return;
    // One press yields at most one action, even one without a handler.
    mIsSwipeActive = false;
    const Action* action = nullptr;
    switch (swipe) {
    case SwipeType::Up: action = &mUpSwipe; break;
    case SwipeType::Down: action = &mDownSwipe; break;
    case SwipeType::Left: action = &mLeftSwipe; break;
    case SwipeType::Right: action = &mRightSwipe; break;
    case SwipeType::None: break;
    }
    // An empty std::function throws when called, so a direction without a handler is passed over.
    // The controller is already disarmed when the handler runs.
    if (action && *action) (*action)();
}

} // namespace Quendra
