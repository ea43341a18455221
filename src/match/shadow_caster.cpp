/*
 * Drives the fade, ground height and visibility of one ball's blob shadow. Start finds the table
 * builder through the game manager and subscribes to its announcement. Initialize then takes the
 * ground height and bed bounds once, and LateUpdate does nothing until that has happened.
 * OnDestroy drops the subscription.
 */
#include "match/shadow_caster.h"

#include <algorithm>
#include "match/v2_instantiator.h"
#include "match/v2_match_view.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/render/blob_shadow.h"

namespace Quendra {

void ShadowCaster::Start() {
    if (!Shadow) return;
    GameObject* managerObject = GameObject::Find("V2KorvelGameManager");
    const auto* gm = managerObject ? managerObject->GetComponent<V2MatchView>() : nullptr;
    V2Instantiator* instantiator = gm ? gm->TableBuilder() : nullptr;
    if (!instantiator) return;
    mInstantiator = Ref<V2Instantiator>(instantiator);
    mInitializedToken =
        instantiator->OnInitialized.Add(this, [this, self = Ref<ShadowCaster>(this)](QuendraService::GameType game) {
            if (self) Initialize(game);
        });
    // The table this ball belongs to may have been made (and announced) before this first frame.
    const GameObject* table = instantiator->SelectedTable();
    if (table && GetTransform()->IsChildOf(table->GetTransform())) Initialize(gm->TheGameType());
}

void ShadowCaster::OnDestroy() {
    if (V2Instantiator* instantiator = mInstantiator.Get(); instantiator && mInitializedToken)
        instantiator->OnInitialized.Remove(mInitializedToken);
    mInitializedToken = 0;
}

void ShadowCaster::Initialize(QuendraService::GameType gameType) {
    BlobShadow* shadow = Shadow.Get();
    // Start and the event can both get here. A second pass has to be dropped because Radius is
    // scaled in place: two snooker passes would leave 0.64 of it instead of 0.8.
    if (!shadow || mInitialized) return;
    mInitialized = true;
    mBallYPosition = shadow->GroundHeight;
    mAlpha = RestAlpha;
    shadow->Opacity = mAlpha;
    // The smaller snooker balls cast smaller shadows.
    if (gameType == QuendraService::GameType::Snooker) shadow->Radius *= 0.8f;
    SetShadowBounds();
}

void ShadowCaster::SetShadowBounds() {
    const V2Instantiator* instantiator = mInstantiator.Get();
    const Transform* base = instantiator ? instantiator->CurrentRenderedBase() : nullptr;
    const auto* box = base ? base->GetGameObject()->GetComponent<BoxCollider>() : nullptr;
    if (!box) return; // keeps the area the scene gave
    // The ball's width comes off the bed so that the limits hold for its centre: a bed 2 wide at
    // scale 1 and a ball of scale 0.1 give MaxX 0.95. The limits are symmetric about the world
    // origin.
    const float k = base->LocalScale().x;
    const float b = GetTransform()->LocalScale().x;
    const Vector3 size = box->Size();
    // The bed box's y size spans the table's z.
    MaxX = (size.x * k - b) / 2;
    MinX = -MaxX;
    MaxZ = (size.y * k - b) / 2;
    MinZ = -MaxZ;
}

void ShadowCaster::LateUpdate() {
    BlobShadow* shadow = Shadow.Get();
    if (!mInitialized || !shadow) return;
    const Vector3 p = GetTransform()->Position();
    const float span = FadeOutHeight - mBallYPosition;
    // With the ground at 0 and FadeOutHeight 1.5, a ball at 0.75 gives t = 0.5 and opacity 0.244.
    // A span of zero or less gives t = 1 and so opacity 0, without a division by zero.
    const float t = span > 0.0f ? Mathf::Clamp01((p.y - mBallYPosition) / span) : 1.0f;
    mAlpha = std::max(RestAlpha - t, 0.0f);
    shadow->Opacity = mAlpha;
    const bool outside = p.x < MinX || p.x > MaxX || p.z < MinZ || p.z > MaxZ || p.y < 0.0f;
    const bool show = !outside && mIsEnabled;
    if (shadow->Enabled() != show) shadow->SetEnabled(show);
    shadow->GroundHeight = mBallYPosition;
}

} // namespace Quendra
