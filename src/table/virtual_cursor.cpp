/*
 * Keeps one shared cursor component and forwards static calls to it, doing nothing while there is
 * none. Init has to come first, because it alone creates the object.
 */
#include "table/virtual_cursor.h"

#include "platform/engine/game_object.h"
#include "table/virtual_cursor_behaviour.h"

namespace Quendra {

void VirtualCursor::Init() {
    if (!mCursorBehaviour)
        mCursorBehaviour =
            Ref<VirtualCursorBehaviour>(GameObject::Create("VirtualCursor")->AddComponent<VirtualCursorBehaviour>());
    // Runs on every Init; once the cursor has been set up, this returns at once.
    mCursorBehaviour->Initialize();
    // A repeated Init therefore also hides a cursor that was showing.
    mCursorBehaviour->HideCursor();
}

VirtualCursorBehaviour* VirtualCursor::Behaviour() { return mCursorBehaviour.Get(); }

void VirtualCursor::ShowCursor() {
    if (VirtualCursorBehaviour* cursor = mCursorBehaviour.Get()) cursor->ShowCursor();
}

void VirtualCursor::HideCursor() {
    if (VirtualCursorBehaviour* cursor = mCursorBehaviour.Get()) cursor->HideCursor();
}

void VirtualCursor::SetCursor(const TexturePtr& texture, Vector2 hotspot) {
    if (VirtualCursorBehaviour* cursor = mCursorBehaviour.Get()) cursor->SetCursor(texture, hotspot);
}

Vector2 VirtualCursor::GetCursorViewportPoint() {
    const VirtualCursorBehaviour* cursor = mCursorBehaviour.Get();
    return cursor ? cursor->GetCursorViewportPoint() : Vector2{};
}

} // namespace Quendra
