#pragma once
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;

// Keeps the keys' and the pad's focus in view: when the focus moves to a row or cell inside a scroll
// view's content that the view does not fully show, the content moves just enough to show it (not past
// the list's ends). Lists the lobby fills from the service get this with no code of their own. Main thread.
class LobbyFocusScroller : public Behaviour {
public:
    LobbyFocusScroller() = default;
    LobbyFocusScroller(const LobbyFocusScroller& other) : Behaviour(other) {}

    // Moves each scroll view around the object so that it shows the object whole.
    static void ShowInView(GameObject* focused);

protected:
    void LateUpdate() override;

private:
    Ref<GameObject> mLastFocused;
};

} // namespace Quendra
