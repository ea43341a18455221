/*
 * Takes a table slot and an instance id when an object is constructed, gives the slot back in the
 * destructor, and forwards the static operations to the current engine.
 */
#include "platform/engine/object.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_registry.h"

namespace Quendra {

Object::Object(std::string name) : mName(std::move(name)) { Enter(); }

Object::Object(const Object& other) : mName(other.mName), mHideFlags(other.mHideFlags) { Enter(); }

// Goes through the slot's own table, so another engine may be current; an id already unregistered
// is ignored.
Object::~Object() { ObjectRegistry::Release(mId); }

void Object::Enter() {
    ObjectRegistry& table = Engine::TableForNewObject();
    // Called from the base constructor, before the derived part exists; the table only stores the
    // pointer.
    mId = table.Register(this);
    mInstanceId = table.NextInstanceId();
}

void Object::Destroy(Object* object, float delaySeconds) { Engine::Current().RequestDestroy(object, delaySeconds); }

void Object::DestroyImmediate(Object* object) { Engine::Current().DestroyNow(object); }

void Object::DontDestroyOnLoad(Object* object) { Engine::Current().MarkKeepAcrossLoads(object); }

GameObject* Object::InstantiateCopy(const GameObject& original, const Placement& placement) {
    return Engine::Current().Clone(original, placement, nullptr, nullptr);
}

GameObject* Object::InstantiateTemplate(const ObjectTemplate& source, const Placement& placement) {
    return Engine::Current().Build(source, placement);
}

Component* Object::InstantiateOwnerOf(const Component& original, const Placement& placement) {
    Component* found = nullptr;
    // The whole game object is cloned; the component goes in as the one to match, and its copy
    // comes back through `found`.
    Engine::Current().Clone(*original.GetGameObject(), placement, const_cast<Component*>(&original), &found);
    return found;
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    Engine::Current().VisitComponents(includeInactive, visit);
}

} // namespace Quendra
