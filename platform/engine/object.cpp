#include "platform/engine/object.h"
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object_registry.h"

namespace Quendra {

namespace {
int gNextInstanceId = 1;
} // namespace

Object::Object(std::string name) : mInstanceId(gNextInstanceId++), mName(std::move(name)) {
    mId = ObjectRegistry::Register(this);
}

Object::Object(const Object& other) : mInstanceId(gNextInstanceId++), mName(other.mName), mHideFlags(other.mHideFlags) {
    mId = ObjectRegistry::Register(this);
}

Object::~Object() { ObjectRegistry::Unregister(mId); }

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
    Engine::Current().Clone(*original.GetGameObject(), placement, const_cast<Component*>(&original), &found);
    return found;
}

void Object::VisitComponents(bool includeInactive, const std::function<bool(Component*)>& visit) {
    Engine::Current().VisitComponents(includeInactive, visit);
}

} // namespace Quendra
