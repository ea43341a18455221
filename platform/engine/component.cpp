/*
 * Answers for a component through the GameObject it is attached to, forwarding name, tag and
 * transform. While mGameObject is null the getters return neutral values and the setter does
 * nothing.
 */
#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

namespace Quendra {

namespace {
// Name returns a reference, so the empty fallback needs static storage.
const std::string kNoName;
} // namespace

Component::Component() : Object("") {}

Component::Component(const Component& other) : Object(other) {}

std::unique_ptr<Component> Component::Clone() const { return mCloner ? mCloner(*this) : nullptr; }

Transform* Component::GetTransform() const { return mGameObject ? mGameObject->GetTransform() : nullptr; }

const std::string& Component::Name() const { return mGameObject ? mGameObject->Name() : kNoName; }

void Component::SetName(std::string name) {
    if (mGameObject) mGameObject->SetName(std::move(name));
}

const std::string& Component::Tag() const {
    static const std::string kUntagged = "Untagged";
    return mGameObject ? mGameObject->Tag() : kUntagged;
}

bool Component::CompareTag(std::string_view tag) const { return mGameObject && mGameObject->CompareTag(tag); }

bool Component::IsBeingDestroyed() const {
    // Covers the component's own removal as well as that of its whole object.
    return mDestroyPending || mTornDown || (mGameObject && mGameObject->IsBeingDestroyed());
}

void Component::RefreshEnabledState() {
    // An unattached component has no active state to refresh yet.
    if (mGameObject) Engine::Current().RefreshComponent(this);
}

} // namespace Quendra
