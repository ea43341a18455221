#pragma once
#include <vector>
#include "match/cue_stick_effect.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/vector3.h"

namespace Quendra {

class AudioSource;
class LaserCuePBladeCreator;
class Light;
class LineRenderer;
class Transform;

enum class LaserCuePState { Off = 0, On = 1, TurningOff = 2, TurningOn = 3 };
enum class BladeDirection { Up = 1, Down = -1 };

// The energy blade of a special cue: it extends from the hilt when the model is charged (and retracts
// when asked), glows, hums, and whooshes when the cue swings fast. It spawns no hit effect. Main thread.
class LaserCuePEffect : public CueStickEffect {
public:
    // Scene objects: the blade runs from BladeStart to BladeEnd along Root's forward.
    Ref<Transform> Root, Hilt, Blade, BladeStart, BladeEnd;
    Ref<LineRenderer> BladeGlow;
    Ref<Quendra::Light> Light;
    Ref<Quendra::AudioSource> AudioSource, AudioSourceLoop, AudioSourceSwing, AudioSourceHit, AudioSourceOn;
    std::vector<AudioClipPtr> LaserCueP_Hit, LaserCueP_Swing;
    AudioClipPtr StartSound, StopSound, ConstantSound;
    Ref<LaserCuePBladeCreator> creationScript;

    float SpeedThreshold = 5.0f;
    int SwingDetectionInterval = 5;
    float ActivationTime = 0.7f;
    LaserCuePState State = LaserCuePState::Off;
    BladeDirection bladeDirection = BladeDirection::Up;
    float bladeTime = 0.0f;
    float bladeIntensity = 0.0f;
    float bladeMaxEndPointZ = -0.5f;
    Vector3 environmentScale{1, 1, 1};

    void Initialize(V2MatchView* gameManager) override;
    void Initialize(WebApiConnection* webApiConnection) override;
    void Charge() override;
    void OnHit() override {}

    void Activate() { ToggleLaserCueP(LaserCuePState::TurningOn); }
    void Deactivate() { ToggleLaserCueP(LaserCuePState::TurningOff); }
    // Starts turning on or off; refused while turning and when the state does not allow it.
    bool ToggleLaserCueP(LaserCuePState state);
    // Mutes every blade source while the special sounds are switched off.
    void CheckVolume();
    void EnableLaserCueP();
    void DisableLaserCueP();
    void PlayLaserCuePOnSfx();
    void PlayLaserCuePSwingSfx();
    void PlayLaserCuePHitSfx();
    // The blade's drawn length over its full length (0..1).
    float BladeLength() const;

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void UpdateState(float dt);
    void UpdateBlade();
    void DetectSwing();
    bool SpecialSoundsOn() const;
    float Height() const;

    Ref<WebApiConnection> mWebConnection;
    Ref<Transform> temporaryBladeStart;
    float mCueSpeed = 0.0f;
    int mFrameCount = 0;
    Vector3 mPreviousPosition, mCurrentPosition;
    float mFinalSpeedThreshold = 0.0f;
    bool mAreSpecialSoundEffectsEnabled = true;
};

} // namespace Quendra
