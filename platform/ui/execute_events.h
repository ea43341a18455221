#pragma once
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"

namespace Quendra::UI {

// Delivers an event to the handlers of one object, or of the nearest ancestor that has one. Only
// components that are active and enabled receive events.
struct ExecuteEvents {
    template <class Handler>
    static bool IsLive(Handler* h) {
        const auto* c = dynamic_cast<const Component*>(h);
        return c && c->IsActiveAndEnabled();
    }

    // Calls `fn` on every live Handler of `target`; true when there was one.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& data, void (Handler::*fn)(Data&)) {
        if (!target) return false;
        bool any = false;
        for (Handler* h : target->GetComponents<Handler>()) {
            if (!IsLive(h)) continue;
            (h->*fn)(data);
            any = true;
        }
        return any;
    }

    template <class Handler>
    static bool CanHandle(const GameObject* go) {
        if (!go || !go->ActiveInHierarchy()) return false;
        for (Handler* h : go->GetComponents<Handler>())
            if (IsLive(h)) return true;
        return false;
    }

    // The object itself or its nearest ancestor with a live Handler.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* go) {
        for (Transform* t = go ? go->GetTransform() : nullptr; t; t = t->Parent())
            if (CanHandle<Handler>(t->GetGameObject())) return t->GetGameObject();
        return nullptr;
    }

    // Execute on GetEventHandler's object; returns that object or nullptr.
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* go, Data& data, void (Handler::*fn)(Data&)) {
        GameObject* h = GetEventHandler<Handler>(go);
        if (h) Execute<Handler>(h, data, fn);
        return h;
    }
};

} // namespace Quendra::UI
