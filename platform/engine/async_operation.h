#pragma once
#include <functional>
#include "platform/core/event.h"

namespace Quendra {

class AsyncOperation;

// A background operation the frame driver advances (scene loads and unloads). Progress runs 0..0.9
// while loading and holds at 0.9 while activation is not allowed; 1 and IsDone once complete. Shared
// between the engine and the caller; routines can co_await it.
class AsyncOperation {
public:
    float Progress() const { return mProgress; }
    bool IsDone() const { return mDone; }
    bool AllowSceneActivation() const { return mAllowActivation; }
    // Holding activation back keeps the load at 0.9 until it is allowed again.
    void SetAllowSceneActivation(bool allow) { mAllowActivation = allow; }
    // False when the operation could not run (unknown scene, say); it is then done at once.
    bool Succeeded() const { return mSucceeded; }

    // Raised once when the operation completes.
    Event<AsyncOperation&> Completed;

    // Engine side: moves the progress and completes the operation.
    void SetProgress(float progress) { mProgress = progress; }
    void Complete(bool succeeded);

private:
    float mProgress = 0.0f;
    bool mDone = false;
    bool mAllowActivation = true;
    bool mSucceeded = true;
};

} // namespace Quendra
