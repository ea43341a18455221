/*
 * Implements the object side of the object model: creation, lookup by name or tag, the active
 * switch, and the ownership and traversal of components. Creation, searches and activation changes
 * are forwarded to the current engine, while the component list and the transform links are edited
 * here directly. Attaching a component first settles ownership and hierarchy, then reports it to
 * the engine. The subtree and ancestor walks follow the transform links and back the typed
 * component queries, ending as soon as a visitor returns false.
 */
#include "platform/engine/game_object.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace Quendra {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name) { return Engine::Current().CreateGameObject(std::move(name)); }

GameObject* GameObject::Find(std::string_view nameOrPath) { return Engine::Current().FindGameObject(nameOrPath); }

GameObject* GameObject::FindWithTag(std::string_view tag) {
    GameObject* found = nullptr;
    Engine::Current().VisitGameObjects([&](GameObject* go) {
        // Tests the hierarchy flag, so a tagged object under an inactive parent is not found.
        if (go->mActiveInHierarchy && go->mTag == tag) found = go;
        return found == nullptr;
    });
    return found;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> all;
    Engine::Current().VisitGameObjects([&](GameObject* go) {
        if (go->mActiveInHierarchy && go->mTag == tag) all.push_back(go);
        return true;
    });
    return all;
}

void GameObject::SetActive(bool active) {
    if (mActiveSelf == active) return;
    mActiveSelf = active;
    Engine::Current().RefreshActiveState(this);
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogError("SetLayer: layer " + std::to_string(layer) + " of '" + Name() + "' is outside 0..31");
        return;
    }
    mLayer = layer;
}

Scene GameObject::GetScene() const { return Scene(mScene); }

bool GameObject::RemoveComponent(Component* component) {
    // Ownership is checked first, so null or another object's component yields false without a
    // log.
    if (!component || component->mGameObject != this) return false;
    if (component == mTransform) {
        Debug::LogError("RemoveComponent: the Transform of '" + Name() + "' cannot be removed");
        return false;
    }
    // True means the destroy was requested; the component stays in the list until the engine takes
    // it out.
    Destroy(component);
    return true;
}

Component* GameObject::ComponentAt(int index) const {
    if (index < 0 || index >= ComponentCount()) return nullptr;
    return mComponents[static_cast<std::size_t>(index)].get();
}

bool GameObject::AttachComponent(std::unique_ptr<Component> component, Component::Cloner cloner) {
    // On refusal the unique_ptr frees the new component on return, and AddComponent yields
    // nullptr.
    if (mDestroyPending || mTornDown) {
        Debug::LogError("AddComponent: '" + Name() + "' is being destroyed");
        return false;
    }
    Component* raw = component.get();
    raw->mGameObject = this;
    raw->mCloner = cloner;
    Engine& engine = Engine::Current();
    if (auto* transform = dynamic_cast<Transform*>(raw)) {
        Transform* old = mTransform;
        if (old) {
            // The new transform takes the old one's place in the hierarchy and its placement.
            transform->mLocalPosition = old->mLocalPosition;
            transform->mLocalRotation = old->mLocalRotation;
            transform->mLocalScale = old->mLocalScale;
            transform->mParent = old->mParent;
            transform->mChildren = std::move(old->mChildren);
            for (Transform* child : transform->mChildren) child->mParent = transform;
            // Replacing the pointer in place keeps the sibling index: children {a, old, b} become
            // {a, new, b}.
            if (old->mParent)
                std::replace(old->mParent->mChildren.begin(), old->mParent->mChildren.end(), old, transform);
            old->mParent = nullptr;
            // The old transform is moved out before its slot is overwritten, since the assignment
            // would otherwise delete it before the engine can retire it.
            std::unique_ptr<Component> previous = std::move(mComponents.front());
            mComponents.front() = std::move(component);
            mTransform = transform;
            engine.RetireComponent(std::move(previous));
        } else {
            // The transform goes to index 0 whatever was attached earlier; the replacement branch
            // relies on this when it takes front().
            mComponents.insert(mComponents.begin(), std::move(component));
            mTransform = transform;
        }
    } else {
        mComponents.push_back(std::move(component));
    }
    engine.OnComponentAttached(raw);
    return true;
}

bool GameObject::ActiveChain() const {
    for (const Transform* t = mTransform; t; t = t->Parent())
        if (!t->GetGameObject()->mActiveSelf) return false;
    return true;
}

void GameObject::VisitSubtree(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    // The full chain is checked once here, so the walk below needs only each child's own switch.
    if (!includeInactive && !ActiveChain()) return;
    // Depth first; returns false once the visitor has had enough.
    std::function<bool(const GameObject*)> walk = [&](const GameObject* go) {
        for (const auto& c : go->mComponents)
            if (!visit(c.get())) return false;
        for (Transform* child : go->mTransform->Children()) {
            const GameObject* next = child->GetGameObject();
            if (!includeInactive && !next->mActiveSelf) continue;
            if (!walk(next)) return false;
        }
        return true;
    };
    walk(this);
}

void GameObject::VisitAncestors(bool includeInactive, const std::function<bool(Component*)>& visit) const {
    for (const Transform* t = mTransform; t; t = t->Parent()) {
        const GameObject* go = t->GetGameObject();
        // Skips rather than stops: with an inactive child under an active root, the child is
        // passed over and the root is still visited. With an inactive root, nothing is.
        if (!includeInactive && !go->ActiveChain()) continue;
        for (const auto& c : go->mComponents)
            if (!visit(c.get())) return;
    }
}

} // namespace Quendra
