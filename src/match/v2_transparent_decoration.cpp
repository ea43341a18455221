/*
 * Fades the table lamp out and in by comparing camera heights with the lamp on every frame. Find
 * fills in the camera references as they become available, Start fixes the height limits, and
 * Update decides on a fade and then advances it. mTransUsed remembers which way the last fade
 * went, so a fade starts once per change and not on every frame.
 */
#include "match/v2_transparent_decoration.h"

#include "match/synchronized_orbiter.h"
#include "match/v2_camera_manager.h"
#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"

namespace Quendra {

void V2TransparentDecoration::Awake() { Find(); }

// The room loads after the match scene: what was not there when the lamp woke is looked up again.
void V2TransparentDecoration::Find() {
    // Each reference is looked up only while it is empty, so calling this every frame costs little
    // once all are found.
    if (!mGameManager) {
        GameObject* go = GameObject::Find("V2KorvelGameManager");
        mGameManager = Ref<V2MatchView>(go ? go->GetComponent<V2MatchView>() : nullptr);
    }
    const V2MatchView* gm = mGameManager.Get();
    if (!gm) return;
    if (!mCueCamera)
        if (const SynchronizedOrbiter* orbiter = gm->CueOrbiter())
            if (Camera* rendered = orbiter->RenderedCamera.Get()) mCueCamera = Ref<Transform>(rendered->GetTransform());
    if (!mFocusCamera)
        if (const V2CameraManager* cameras = gm->Cameras())
            if (Camera* focus = cameras->TargetBallFocusCamera.Get())
                mFocusCamera = Ref<Transform>(focus->GetTransform());
}

void V2TransparentDecoration::Start() {
    // The height is read once, so the limits do not follow a lamp that moves later. A lamp at 3.0
    // with a difference of 0.5 gives a limit of 2.5.
    const float lampHeight = TableLampLod0 ? TableLampLod0->GetTransform()->Position().y : 0.0f;
    mLampBottomTopCam = lampHeight - LampBottomDifTopCam;
    mLampBottomFocusCam = lampHeight - LampBottomDifFocusCam;
    mTransUsed = false;
    mTransTime = 0;
    mTweenType = TweenType::None;
}

void V2TransparentDecoration::SetMaterial(const MaterialPtr& material) {
    for (const Ref<GameObject>& lamp : {TableLampLod0, TableLampLod1})
        if (GameObject* go = lamp.Get())
            for (Renderer* r : go->GetComponentsInChildren<Renderer>(true)) r->SetSharedMaterial(material);
}

void V2TransparentDecoration::Update() {
    Find();
    const V2MatchView* gm = mGameManager.Get();
    const V2PlayerManager* players = gm ? gm->Players() : nullptr;
    const bool ownTurn = gm && gm->IsStarted() && players && (players->IsItMyTurn() || players->IsItHotseatsTurn());
    const Transform* cue = mCueCamera.Get();
    const Transform* focus = mFocusCamera.Get();
    const bool cueAbove = cue && cue->Position().y > mLampBottomTopCam;
    const bool focusAbove = focus && focus->Position().y > mLampBottomFocusCam;
    // Either camera above its own limit is enough to start the fade, but both must be down, or the
    // turn over, to end it.
    if (ownTurn && (cueAbove || focusAbove) && !mTransUsed) {
        // The transparent material goes on before the first colour step, because the fade works by
        // changing its alpha.
        SetMaterial(TransparentTableLampMat);
        mTransUsed = true;
        mTransTime = 0;
        mTweenType = TweenType::Trans;
    } else if (cue && mTransUsed && (!ownTurn || (!cueAbove && !focusAbove))) {
        mTransUsed = false;
        mTransTime = 0;
        mTweenType = TweenType::Default;
    }
    if (mTweenType == TweenType::None) return;
    const bool fadingOut = mTweenType == TweenType::Trans;
    // The rate is in fades per second: 0.25 s into a fade-out mTransTime is 0.5 and, with the
    // default colours, the alpha is 0.5.
    mTransTime += (fadingOut ? 2.0f : 4.0f) * Time::DeltaTime();
    const Color colour =
        fadingOut ? Color::Lerp(OpaqueColor, TransColor, mTransTime) : Color::Lerp(TransColor, OpaqueColor, mTransTime);
    // SetMaterial gave the renderers one shared material, so colouring it through a single
    // renderer changes the whole lamp.
    if (GameObject* lamp = TableLampLod0.Get())
        if (auto* r = lamp->GetComponentInChildren<Renderer>(true))
            if (const MaterialPtr& m = r->SharedMaterial()) m->SetColor("_Color", colour);
    if (mTransTime > 1) {
        // The default material returns only after the fade-in has finished; swapping earlier would
        // cut the fade short.
        if (!fadingOut) SetMaterial(DefaultTableLampMat);
        mTweenType = TweenType::None;
    }
}

} // namespace Quendra
