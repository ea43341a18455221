#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <vector>
#include "platform/engine/object.h"

namespace Quendra {

class Engine;
class GameObject;
class ObjectRemap;
class Transform;

// Something attached to a GameObject. The engine calls the lifecycle hooks: Awake once when the object
// is first active, OnEnable/OnDisable as the component becomes active-and-enabled or stops being so,
// OnDestroy once when it goes (only if it was awoken). Owned by its GameObject; destroy it with
// Object::Destroy or GameObject::RemoveComponent, never with delete.
class Component : public Object {
public:
    // Builds a copy of this component for Instantiate; nullptr when it cannot be copied (the copy then
    // lacks it, with a logged error). The default copy-constructs the concrete type added by
    // AddComponent; override for members that must not be shared between copies.
    virtual std::unique_ptr<Component> Clone() const;
    // After a tree is copied, points references at objects of the original tree to their copies.
    virtual void RemapReferences(const ObjectRemap& remap) {}

    GameObject* GetGameObject() const { return mGameObject; }
    Transform* GetTransform() const;
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

    // Whether this component's own switch is on; plain components are always on, Behaviour has enabled.
    virtual bool IsEnabledSelf() const { return true; }
    // Active in the hierarchy, switched on and not being destroyed: the state in which it gets calls.
    bool IsActiveAndEnabled() const { return mEnabledActive; }
    // True from Object::Destroy (of it or its object) until it is gone.
    bool IsBeingDestroyed() const;

    // Copy-constructs a T; what AddComponent records as the default Clone.
    template <class T>
    static std::unique_ptr<Component> CopyOf(const Component& original) {
        if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
        else return nullptr;
    }
    using Cloner = std::unique_ptr<Component> (*)(const Component&);

protected:
    Component();
    // A copy belongs to no object yet and has had no callbacks.
    Component(const Component& other);

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTransformParentChanged() {}
    virtual void OnTransformChildrenChanged() {}

    // Re-evaluates active-and-enabled after IsEnabledSelf changes (calls OnEnable or OnDisable).
    void RefreshEnabledState();

private:
    friend class Engine;
    friend class GameObject;
    friend class Transform;

    GameObject* mGameObject = nullptr;
    Cloner mCloner = nullptr;
    bool mAwoken = false;
    bool mEnabledActive = false;
    bool mDestroyPending = false;
    bool mTornDown = false;
};

} // namespace Quendra

// GameObject completes the component queries above.
#include "platform/engine/game_object.h"
