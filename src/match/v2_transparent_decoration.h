#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"
#include "platform/render/material.h"

namespace Quendra {

class V2MatchView;

enum class TweenType { None = 0, Default = 1, Trans = 2 };

// The lamp over the table: while the player aims with a camera raised into it, it fades out (half a
// second) so the table stays in view, and back in (a quarter second) once the cameras are below it or the
// turn has passed. Main thread.
class V2TransparentDecoration : public KorvelBehaviour {
public:
    // Scene values: the lamp's two detail levels (the second may be empty), its materials, and how far
    // below the lamp each camera may rise before the lamp fades.
    Ref<GameObject> TableLampLod0, TableLampLod1;
    MaterialPtr TransparentTableLampMat, DefaultTableLampMat;
    float LampBottomDifTopCam = 0.0f, LampBottomDifFocusCam = 0.0f;
    Color OpaqueColor{0.8f, 0.8f, 0, 1};
    Color TransColor{0.8f, 0.8f, 0, 0};

    bool IsTransparent() const { return mTransUsed; }
    TweenType Tween() const { return mTweenType; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SetMaterial(const MaterialPtr& material);
    void Find();

    Ref<V2MatchView> mGameManager;
    Ref<Transform> mCueCamera, mFocusCamera;
    float mLampBottomTopCam = 0.0f, mLampBottomFocusCam = 0.0f;
    bool mTransUsed = false;
    float mTransTime = 0.0f;
    TweenType mTweenType = TweenType::None;
};

} // namespace Quendra
