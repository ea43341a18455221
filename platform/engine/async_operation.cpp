/*
 * Completes an operation once; later calls return early and keep the first result.
 */
#include "platform/engine/async_operation.h"

namespace Quendra {

void AsyncOperation::Complete(bool succeeded) {
    if (mDone) return;
    mSucceeded = succeeded;
    mProgress = 1.0f;
    mDone = true;
    // Raised last, so handlers already see the final state.
    Completed.Invoke(*this);
}

} // namespace Quendra
