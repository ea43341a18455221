#pragma once
#include "platform/engine/behaviour.h"

namespace Quendra {

// Shows the keys' and the pad's focus on every lobby control that has no look of its own for it: the
// first time a control takes the focus it gets a white frame that lights while it is selected. Rows
// and cells made while the lobby runs get theirs the same way. Main thread.
class LobbyFocusFrames : public Behaviour {
public:
    LobbyFocusFrames() = default;
    LobbyFocusFrames(const LobbyFocusFrames& other) : Behaviour(other) {}

protected:
    void LateUpdate() override;
};

} // namespace Quendra
