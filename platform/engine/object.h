#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <vector>
#include "platform/core/quaternion.h"
#include "platform/core/vector3.h"
#include "platform/engine/component_query.h"
#include "platform/engine/hide_flags.h"
#include "platform/engine/object_id.h"
#include "platform/engine/object_registry.h"

namespace Quendra {

class Component;
class GameObject;
class Transform;
struct ObjectTemplate;

// Base of every engine object: identity (instance id, name, table id for Ref<T>) and the static
// operations that create, find and destroy objects. Objects belong to the engine current when they are
// made (its table gives them their ids); user code holds raw pointers for the current call and Ref<T>
// across frames. Main thread only.
class Object {
public:
    // Where an instantiated copy goes: under `parent` (or a scene root), keeping the original's local
    // placement (worldPositionStays false) or its world placement; an explicit pose overrides both.
    struct Placement {
        Transform* parent = nullptr;
        bool worldPositionStays = false;
        bool hasPose = false;
        Vector3 position;
        Quaternion rotation;
    };

    virtual ~Object();
    Object& operator=(const Object&) = delete;

    // Unique among its engine's objects for the engine's life (from 1, in creation order) and stable
    // for the object's life.
    int GetInstanceID() const { return mInstanceId; }
    // A component's name is its game object's name.
    virtual const std::string& Name() const { return mName; }
    virtual void SetName(std::string name) { mName = std::move(name); }
    HideFlags GetHideFlags() const { return mHideFlags; }
    void SetHideFlags(HideFlags flags) { mHideFlags = flags; }
    // The table id a Ref<T> keeps.
    ObjectId Id() const { return mId; }

    // Destroys a game object (with its children) or a component at the end of the frame, or after
    // `delaySeconds` of scaled time. Once it is due it is still there until the frame ends but gets no
    // further calls; while a delay runs it goes on as before.
    static void Destroy(Object* object, float delaySeconds = 0.0f);
    // Tears the object down now (disable and destroy callbacks run, Refs test false); the memory goes at
    // the end of the frame, so a caller still inside one of its methods is safe.
    static void DestroyImmediate(Object* object);
    // Keeps a root game object (or a component's object's root) alive across single scene loads.
    static void DontDestroyOnLoad(Object* object);

    // Deep copy of an object tree, components cloned through Component::Clone.
    static GameObject* Instantiate(const GameObject& original, const Placement& placement) {
        return InstantiateCopy(original, placement);
    }
    // A root copy at the original's world placement.
    static GameObject* Instantiate(const GameObject& original) {
        return InstantiateCopy(original, Placement{nullptr, true, false, {}, {}});
    }
    static GameObject* Instantiate(const GameObject& original, Transform* parent,
                                   bool instantiateInWorldSpace = false) {
        return InstantiateCopy(original, Placement{parent, instantiateInWorldSpace, false, {}, {}});
    }
    static GameObject* Instantiate(const GameObject& original, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr) {
        return InstantiateCopy(original, Placement{parent, true, true, position, rotation});
    }

    // A fresh object tree made by the template's builder; the pose the builder sets is the "original".
    static GameObject* Instantiate(const ObjectTemplate& source, const Placement& placement) {
        return InstantiateTemplate(source, placement);
    }
    static GameObject* Instantiate(const ObjectTemplate& source) { return InstantiateTemplate(source, Placement{}); }
    static GameObject* Instantiate(const ObjectTemplate& source, Transform* parent,
                                   bool instantiateInWorldSpace = false) {
        return InstantiateTemplate(source, Placement{parent, instantiateInWorldSpace, false, {}, {}});
    }
    static GameObject* Instantiate(const ObjectTemplate& source, Vector3 position, Quaternion rotation,
                                   Transform* parent = nullptr) {
        return InstantiateTemplate(source, Placement{parent, true, true, position, rotation});
    }

    // Copies the component's whole game object and returns the copy's matching component.
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    static T* Instantiate(const T& original, const Placement& placement) {
        return static_cast<T*>(InstantiateOwnerOf(original, placement));
    }
    // No default argument above: a nested class's member initialisers are not usable there under clang.
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    static T* Instantiate(const T& original) {
        return static_cast<T*>(InstantiateOwnerOf(original, Placement{}));
    }
    template <class T, class = std::enable_if_t<std::is_base_of_v<Component, T>>>
    static T* Instantiate(const T& original, Transform* parent, bool instantiateInWorldSpace = false) {
        return Instantiate(original, Placement{parent, instantiateInWorldSpace, false, {}, {}});
    }

    // The first component of type T in any loaded scene (creation order); inactive objects only when asked.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false) {
        return FirstComponentOf<T>(
            [includeInactive](const ComponentVisitor& v) { VisitComponents(includeInactive, v); });
    }

    // Every component of type T in the loaded scenes, in creation order.
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
        return AllComponentsOf<T>(
            [includeInactive](const ComponentVisitor& v) { VisitComponents(includeInactive, v); });
    }

protected:
    explicit Object(std::string name);
    // A copy has the name and flags of the original and an identity of its own.
    Object(const Object& other);

private:
    // Calls `visit` for each component of live objects until it returns false.
    static void VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit);
    static GameObject* InstantiateCopy(const GameObject& original, const Placement& placement);
    static GameObject* InstantiateTemplate(const ObjectTemplate& source, const Placement& placement);
    static Component* InstantiateOwnerOf(const Component& original, const Placement& placement);
    // Takes a slot and an instance id in the table of the engine the object is made in.
    void Enter();

    ObjectId mId;
    int mInstanceId = 0;
    std::string mName;
    HideFlags mHideFlags = HideFlags::None;
};

// Makes an engine object an owner of event subscriptions (see platform/core/event.h): they end once the
// object is destroyed, like a Ref<T> to it.
inline std::function<bool()> EventOwnerProbe(const Object* object) {
    return [id = object->Id()] { return ObjectRegistry::Resolve(id) != nullptr; };
}

} // namespace Quendra
