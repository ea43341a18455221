#pragma once
// Engine object model, in brief (all main thread):
//  - GameObject::Create(name) makes an object in the active scene; it owns its components, the first of
//    which is always its Transform (hierarchy and pose). AddComponent<T>(args...) attaches a Component
//    subclass; derive from Behaviour for Start/FixedUpdate/Update/LateUpdate, routines
//    (StartCoroutine with a Routine, co_await Wait::...) and timed calls (Invoke/InvokeRepeating by name).
//  - Lifecycle: Awake and OnEnable when the object is (or becomes) active, Start before the first update
//    (at the next start point: before the fixed steps or before Update of the next frame), OnDisable when
//    deactivated or disabled, OnDestroy at the end of the frame in which Object::Destroy was called.
//  - Keep references across frames as Ref<T> (tests false once destroyed); raw pointers for one call.
//  - Object::Instantiate copies a tree or runs an ObjectTemplate builder; GameObject::Find,
//    Object::FindObjectOfType<T> search every loaded scene, kept-across-loads objects included.
//  - SceneManager loads registered scene builders by index or name (single, additive, in the background);
//    Time has the clocks; Engine is the frame driver (Step for headless runs) with hooks for input,
//    physics and render; Application carries pause, focus and quit.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>
#include "platform/engine/component.h"
#include "platform/engine/component_query.h"
#include "platform/engine/object.h"

namespace Quendra {

class Engine;
class Scene;
class Transform;

// An object in a scene: name, tag, layer, active switch, a Transform and components. Created with
// GameObject::Create or Object::Instantiate, owned by the engine, destroyed with Object::Destroy.
class GameObject final : public Object {
public:
    static constexpr int kLayerCount = 32;

    // A new active object at the scene root of the active scene (or of the scene being built).
    static GameObject* Create(std::string name = "GameObject");
    // The active object with this exact name in any loaded scene; "A/B" walks a path from an object named
    // A (a leading '/' requires A to be a root). nullptr when none.
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    Transform* GetTransform() const { return mTransform; }
    bool ActiveSelf() const { return mActiveSelf; }
    bool ActiveInHierarchy() const { return mActiveInHierarchy; }
    // Switches the object; its subtree's behaviours get OnEnable/OnDisable and lose their routines on
    // deactivation.
    void SetActive(bool active);
    const std::string& Tag() const { return mTag; }
    void SetTag(std::string tag) { mTag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return mTag == tag; }
    int Layer() const { return mLayer; }
    // Layers are 0..31; others are refused with a logged error.
    void SetLayer(int layer);
    Scene GetScene() const;
    // True from Object::Destroy until the object is gone.
    bool IsBeingDestroyed() const { return mDestroyPending; }

    // Attaches a new T (constructed from args). A Transform subclass replaces the current transform and
    // takes over its placement and hierarchy. nullptr (logged) when the object is being destroyed.
    template <class T, class... A>
    T* AddComponent(A&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "AddComponent needs a Component type");
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T* raw = component.get();
        return AttachComponent(std::move(component), &Component::CopyOf<T>) ? raw : nullptr;
    }
    // Destroys the component at the end of the frame (the Transform cannot be removed).
    bool RemoveComponent(Component* component);
    template <class T>
    bool RemoveComponent() {
        return RemoveComponent(GetComponent<T>());
    }

    int ComponentCount() const { return static_cast<int>(mComponents.size()); }
    Component* ComponentAt(int index) const;

    template <class T>
    T* GetComponent() const {
        return FirstComponentOf<T>(OwnComponents());
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return AllComponentsOf<T>(OwnComponents());
    }
    // This object and its descendants, depth first in child order; inactive ones only when asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return FirstComponentOf<T>(Subtree(includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return AllComponentsOf<T>(Subtree(includeInactive));
    }
    // This object, then its parent, up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return FirstComponentOf<T>(Ancestors(includeInactive));
    }
    template <class T>
    std::vector<T*> GetComponentsInParent(bool includeInactive = false) const {
        return AllComponentsOf<T>(Ancestors(includeInactive));
    }

    ~GameObject() override;

private:
    friend class Engine;
    friend class Transform;

    explicit GameObject(std::string name);

    bool AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner);
    // Walks for the component queries (typed, so the templates above may call them under every compiler).
    using ComponentWalk = std::function<void(const ComponentVisitor&)>;
    ComponentWalk OwnComponents() const {
        return [this](const ComponentVisitor& visit) {
            for (const auto& c : mComponents)
                if (!visit(c.get())) return;
        };
    }
    ComponentWalk Subtree(bool includeInactive) const {
        return [this, includeInactive](const ComponentVisitor& visit) { VisitSubtree(includeInactive, visit); };
    }
    ComponentWalk Ancestors(bool includeInactive) const {
        return [this, includeInactive](const ComponentVisitor& visit) { VisitAncestors(includeInactive, visit); };
    }
    void VisitSubtree(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    void VisitAncestors(bool includeInactive, const std::function<bool(Component*)>& visit) const;
    // Active self here and on every ancestor; unlike ActiveInHierarchy, true while a template is built.
    bool ActiveChain() const;

    std::vector<std::unique_ptr<Component>> mComponents;
    Transform* mTransform = nullptr;
    std::string mTag = "Untagged";
    int mLayer = 0;
    int mScene = 0;
    std::size_t mEngineIndex = 0;
    bool mActiveSelf = true;
    bool mActiveInHierarchy = false;
    bool mBuilding = false;
    bool mDestroyPending = false;
    bool mTornDown = false;
};

template <class T>
T* Component::GetComponent() const {
    return mGameObject->GetComponent<T>();
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return mGameObject->GetComponents<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return mGameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return mGameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return mGameObject->GetComponentInParent<T>(includeInactive);
}

} // namespace Quendra

#include "platform/engine/transform.h"
