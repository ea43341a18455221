#pragma once
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace Quendra {

// The app-wide component of type T: the one kept in `kept` while it lives, else the first in the loaded
// scenes, else a new object named `objectName` carrying a new one. It is kept across scene loads, since
// every scene reaches the same service. Main thread.
template <class T> T* AppSingleton(Ref<T>& kept, const char* objectName) {
    if (T* live = kept.Get()) return live;
    T* found = Object::FindObjectOfType<T>(true);
    if (!found) {
        GameObject* owner = GameObject::Create(objectName);
        Object::DontDestroyOnLoad(owner);
        found = owner->AddComponent<T>();
    }
    kept = Ref<T>(found);
    return found;
}

} // namespace Quendra
