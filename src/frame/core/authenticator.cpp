#include "frame/core/authenticator.h"

namespace Quendra {

void Authenticator::InitAuthenticator(std::function<bool()> poll) {
    if (IsRunning) return;
    OnUpdate = std::move(poll);
    InvokeRepeating(kInvokeName, 0.5f, 2.0f, [this] { ExecuteAuthenticator(); });
}

void Authenticator::ExecuteAuthenticator() {
    // A poll that is gone (or was never given) counts as done rather than throwing in the frame.
    if (!OnUpdate || OnUpdate()) {
        IsRunning = false;
        CancelInvoke(kInvokeName);
        OnUpdate = nullptr;
        return;
    }
    IsRunning = true;
}

} // namespace Quendra
