#pragma once
#include "platform/core/service_locator.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/ref.h"

namespace Quendra {

// The app-wide component of type T: the one provided to the ServiceLocator (the application's context
// builds it on its engine), else the current engine's (the one it keeps while it lives, else the first in
// the loaded scenes, else a new object named `objectName` carrying a new one, kept across scene loads since
// every scene reaches the same service). With no engine set it is T's null object, which belongs to no
// scene, and an error says so once. Main thread.
template <class T>
T* AppSingleton(const char* objectName) {
    struct Kept {
        Ref<T> service;
    };
    if (T* provided = ServiceLocator::Find<T>()) return provided;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return &ServiceLocator::Get<T>(objectName);
    Ref<T>& kept = engine->State<Kept>().service;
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
