#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "records/web/game_type.h"

namespace Quendra {

class BlobShadow;
class V2Instantiator;

// Keeps a ball's shadow on the cloth: it fades as the ball rises, shows only over the table bed, and
// the challenge and tutorial modes can switch it off. Starts once the match's table is made. Main thread.
class ShadowCaster : public KorvelBehaviour {
public:
    static constexpr float RestAlpha = 0.744f;

    // Scene values: the shadow it drives, the height at which it has faded out, and the bed area (world
    // x and z) used when the table has no rendered bed to measure.
    Ref<BlobShadow> Shadow;
    float FadeOutHeight = 1.5f;
    float MinX = 0.0f, MaxX = 0.0f, MinZ = 0.0f, MaxZ = 0.0f;

    void Initialize(QuendraService::GameType gameType);
    void EnableShadow() { mIsEnabled = true; }
    void DisableShadow() { mIsEnabled = false; }
    bool IsEnabled() const { return mIsEnabled; }
    bool IsInitialized() const { return mInitialized; }
    float Alpha() const { return mAlpha; }

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void SetShadowBounds();

    Ref<V2Instantiator> mInstantiator;
    EventToken mInitializedToken = 0;
    float mBallYPosition = 0.0f;
    float mAlpha = RestAlpha;
    bool mIsEnabled = true;
    bool mInitialized = false;
};

} // namespace Quendra
