#pragma once
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/render/texture.h"

namespace Quendra {

class VirtualCursorBehaviour;

// The one software pointer of the client. Until Init makes it, the calls do nothing and the viewport
// point is (0, 0). Main thread.
class VirtualCursor {
public:
    // Makes the cursor once (a later call retries placing it when the canvas was missing), then hides it.
    static void Init();
    static void ShowCursor();
    static void HideCursor();
    static void SetCursor(const TexturePtr& texture, Vector2 hotspot);
    static Vector2 GetCursorViewportPoint();
    static VirtualCursorBehaviour* Behaviour();

private:
    static inline Ref<VirtualCursorBehaviour> mCursorBehaviour;
};

} // namespace Quendra
