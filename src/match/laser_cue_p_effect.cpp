/*
 * Runs the energy blade as a four-state machine: Off, TurningOn, On and TurningOff.
 * ToggleLaserCueP starts a turn and marks where the blade's end was; LateUpdate then moves the
 * end, draws the blade from the resulting length and looks for fast swings. The distance between
 * BladeStart and BladeEnd is the shared measure: visibility, scale and light all derive from it.
 * Sounds go through separate sources, all muted together by CheckVolume.
 */
#include "match/laser_cue_p_effect.h"

#include <algorithm>

#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "platform/audio/audio_source.h"
#include "platform/core/mathf.h"
#include "platform/core/random.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/render/light.h"
#include "platform/render/line_renderer.h"
#include "table/laser_cue_p_blade_creator.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// Local resting places of BladeEnd, which UpdateState applies every frame while the blade is fully
// on or off.
constexpr Vector3 kOnEnd{0, -0.7f, 0};
constexpr Vector3 kOffEnd{0, -0.7f, -46};

void SetShown(Transform* t, bool shown) {
    // UpdateBlade calls this every frame, so the object is touched only when its state really
    // changes.
    if (t && t->GetGameObject()->ActiveSelf() != shown) t->GetGameObject()->SetActive(shown);
}

const AudioClipPtr& AnyOf(const std::vector<AudioClipPtr>& clips) {
    // Static, because the function returns a reference that must outlive the call. PlayOnce
    // ignores the empty clip.
    static const AudioClipPtr none;
    if (clips.empty()) return none;
    return clips[static_cast<size_t>(Random::Shared().Range(0, static_cast<int>(clips.size())))];
}
// Played as the source's own clip, so IsPlaying tells whether it still sounds.
void PlayOnce(AudioSource& source, const AudioClipPtr& clip) {
    if (!clip) return;
    source.Clip = clip;
    source.SetLoop(false);
    source.Play();
}
} // namespace

void LaserCuePEffect::Start() {
    creationScript = Ref<LaserCuePBladeCreator>(GetComponent<LaserCuePBladeCreator>());
    const Transform* root = Root.Get();
    const Transform* parent = root ? root->Parent() : nullptr;
    const Transform* grandparent = parent ? parent->Parent() : nullptr;
    // The room's scale is read from Root's grandparent; without one it counts as 1 and nothing is
    // adjusted.
    environmentScale = grandparent ? grandparent->LocalScale() : Vector3::One();
    // From here on these values replace whatever the public fields held before Start.
    bladeMaxEndPointZ = -0.5f;
    SpeedThreshold = 5.0f;
    SwingDetectionInterval = 5;
    ActivationTime = 0.7f;
    if (LineRenderer* glow = BladeGlow.Get()) {
        glow->StartWidth = glow->EndWidth = 2.0f;
        // A small room (scaled down) keeps the glow and the blade's speed in proportion.
        if (environmentScale.y < 1) {
            // With a room scale of 0.5 the widths go from 2 to 1 and the activation time from 0.7
            // to 1.4 seconds.
            glow->WidthMultiplier = 30.0f;
            glow->StartWidth *= environmentScale.y;
            glow->EndWidth *= environmentScale.y;
            ActivationTime /= environmentScale.y;
        }
    }
    CheckVolume();
    SetShown(Hilt.Get(), false);
    // The end must be moved onto the start before the toggle, which records the end's position as
    // the point the blade grows from.
    if (Transform* end = BladeEnd.Get(); end && BladeStart) end->SetPosition(BladeStart->Position());
    ToggleLaserCueP(LaserCuePState::TurningOn);
}

void LaserCuePEffect::Initialize(V2MatchView* gameManager) {
    if (WebApiConnection* web = gameManager ? gameManager->Web() : nullptr) {
        // Stored before the switch is read, since SpecialSoundsOn goes through this connection.
        mWebConnection = Ref<WebApiConnection>(web);
        mAreSpecialSoundEffectsEnabled = SpecialSoundsOn();
    }
    CueStickEffect::Initialize(gameManager);
}

void LaserCuePEffect::Initialize(WebApiConnection* webApiConnection) {
    mWebConnection = Ref<WebApiConnection>(webApiConnection);
}

// The start sound plays even when the toggle is refused, for example because the blade is already
// on.
void LaserCuePEffect::Charge() {
    CueStickEffect::Charge();
    ToggleLaserCueP(LaserCuePState::TurningOn);
    PlayLaserCuePOnSfx();
}

bool LaserCuePEffect::ToggleLaserCueP(LaserCuePState state) {
    // Nothing interrupts a running turn. Off accepts only TurningOn and On only TurningOff, so a
    // request for plain On or Off is refused in every state.
    if (State == LaserCuePState::TurningOn || State == LaserCuePState::TurningOff) return false;
    if (State == LaserCuePState::Off && state != LaserCuePState::TurningOn) return false;
    if (State == LaserCuePState::On && state != LaserCuePState::TurningOff) return false;
    Transform* root = Root.Get();
    if (root && BladeEnd) {
        if (Transform* old = temporaryBladeStart.Get()) Object::Destroy(old->GetGameObject());
        // The marker is a child of Root, so the turn's starting point travels with the cue. It is
        // parented first and placed afterwards, so that it ends up at the blade end's world
        // position.
        GameObject* start = GameObject::Create("LaserCuePTemporaryBladeStart");
        start->SetHideFlags(HideFlags::HideAndDontSave);
        start->GetTransform()->SetParent(root, false);
        start->GetTransform()->SetPosition(BladeEnd->Position());
        temporaryBladeStart = Ref<Transform>(start->GetTransform());
    }
    CheckVolume();
    if (state == LaserCuePState::TurningOff) {
        State = LaserCuePState::TurningOff;
        bladeDirection = BladeDirection::Down;
        if (AudioSource && StopSound) AudioSource->PlayOneShot(StopSound);
        if (AudioSourceLoop) AudioSourceLoop->Stop();
    } else {
        State = LaserCuePState::TurningOn;
        bladeDirection = BladeDirection::Up;
        if (Quendra::AudioSource* loop = AudioSourceLoop.Get(); loop && ConstantSound) {
            loop->Clip = ConstantSound;
            loop->SetLoop(true);
            loop->Play();
        }
    }
    return true;
}

float LaserCuePEffect::Height() const {
    const LaserCuePBladeCreator* creator = creationScript.Get();
    // The fallback of 1 keeps BladeLength from dividing by zero before the creator is known.
    return creator && creator->BladeHeight > 0 ? creator->BladeHeight : 1.0f;
}

float LaserCuePEffect::BladeLength() const {
    if (!BladeEnd || !BladeStart) return 0.0f;
    return Vector3::Distance(BladeEnd->Position(), BladeStart->Position()) / Height();
}

void LaserCuePEffect::LateUpdate() {
    // The order matters: the end is moved first, so the blade is drawn at this frame's length.
    UpdateState(Time::DeltaTime());
    UpdateBlade();
    DetectSwing();
}

void LaserCuePEffect::UpdateState(float dt) {
    Transform* end = BladeEnd.Get();
    if (!end) return;
    if (State == LaserCuePState::On || State == LaserCuePState::Off) {
        end->SetLocalPosition(State == LaserCuePState::On ? kOnEnd : kOffEnd);
        return;
    }
    bladeTime += dt;
    // Runs from 0.01 to 1 over the activation time: at 0.35 of 0.7 seconds it is 0.505. With a
    // height of 10 the end then lies 5.05 units from the marker, along Root's forward for Up and
    // against it for Down.
    const float t = Mathf::Lerp(0.01f, 1.0f, Mathf::Clamp01(bladeTime / ActivationTime));
    const Transform* start = temporaryBladeStart.Get();
    const Vector3 from = start ? start->Position() : end->Position();
    const Vector3 forward = Root ? Root->Forward() : Vector3::Forward();
    end->SetPosition(from + forward * (static_cast<float>(static_cast<int>(bladeDirection)) * t * Height()));
    const bool turningOn = State == LaserCuePState::TurningOn;
    bladeIntensity = turningOn ? t : 1 - t;
    if (end->LocalPosition().z > bladeMaxEndPointZ || bladeTime >= ActivationTime) {
        // The turn is over: the marker goes and the time returns to 0, so the next turn starts
        // afresh. The next frame snaps the end to its resting place.
        if (Transform* temp = temporaryBladeStart.Get()) Object::Destroy(temp->GetGameObject());
        temporaryBladeStart = Ref<Transform>();
        bladeTime = 0;
        State = turningOn ? LaserCuePState::On : LaserCuePState::Off;
    }
}

void LaserCuePEffect::UpdateBlade() {
    const float d = BladeLength();
    LineRenderer* glow = BladeGlow.Get();
    // A missing end point also gives length 0 and leaves here, so the code below can use
    // BladeStart and BladeEnd unchecked.
    if (d < 0.01f) {
        SetShown(Blade.Get(), false);
        if (glow) glow->SetEnabled(false);
        return;
    }
    SetShown(Hilt.Get(), true);
    SetShown(Blade.Get(), true);
    // A smaller room needs a larger local scale: at length 1 the blade gets 0.94 in a full-size
    // room, but 1.88 at a room scale of 0.5.
    if (Transform* blade = Blade.Get())
        blade->SetLocalScale({1, environmentScale.y < 1 ? d * 0.94f / environmentScale.y : d * 0.94f, 1});
    if (glow) {
        glow->SetEnabled(true);
        // Far past 1 on purpose: the glow saturates to the brightest magenta.
        glow->StartColor = glow->EndColor = Color{251, 0, 255, 255};
        glow->SetPositionCount(2);
        glow->SetPosition(0, BladeStart->Position());
        glow->SetPosition(1, BladeEnd->Position());
    }
    if (Quendra::Light* light = Light.Get()) light->Intensity = d;
}

void LaserCuePEffect::DetectSwing() {
    const LineRenderer* glow = BladeGlow.Get();
    // Samples the position once per interval. Testing for a positive interval first also keeps the
    // modulo from dividing by zero.
    if (!glow || SwingDetectionInterval <= 0 || ++mFrameCount % SwingDetectionInterval != 0) return;
    mPreviousPosition = mCurrentPosition;
    mCurrentPosition = glow->GetTransform()->Position();
    // This is the squared distance between two samples, not divided by time. A threshold of 5
    // therefore means about 2.24 units per interval, and the opponent's 1.5 about 1.22.
    mCueSpeed = (mCurrentPosition - mPreviousPosition).SqrMagnitude();
    // The opponent's mirrored cue moves in smoothed steps, so its swings count from a lower speed.
    mFinalSpeedThreshold = GameManager() && IsMyTurn() ? SpeedThreshold : SpeedThreshold * 0.3f;
    // The first sample has no real predecessor, so with an interval of 5 the earliest swing can
    // sound at frame 10.
    if (mFrameCount > SwingDetectionInterval && mCueSpeed > mFinalSpeedThreshold) PlayLaserCuePSwingSfx();
}

// Drops a half-finished turn. Back in Off, the blade accepts TurningOn when the model is shown and
// charged again.
void LaserCuePEffect::OnDisable() {
    if (Transform* end = BladeEnd.Get()) end->SetLocalPosition(kOffEnd);
    if (Transform* temp = temporaryBladeStart.Get()) Object::Destroy(temp->GetGameObject());
    temporaryBladeStart = Ref<Transform>();
    bladeTime = 0;
    State = LaserCuePState::Off;
}

bool LaserCuePEffect::SpecialSoundsOn() const {
    const WebApiConnection* web = mWebConnection.Get();
    const SettingsManager* settings = web ? web->SettingsManager.Get() : nullptr;
    // Without a connection or settings the sounds count as switched on.
    return settings ? settings->IsSpecialSoundActive() : true;
}

// Sources are muted, not stopped, so the blade's state is unaffected and RefreshSpecialSounds can
// apply a changed switch in mid-match.
void LaserCuePEffect::CheckVolume() {
    mAreSpecialSoundEffectsEnabled = SpecialSoundsOn();
    for (Quendra::AudioSource* source :
         {AudioSource.Get(), AudioSourceLoop.Get(), AudioSourceSwing.Get(), AudioSourceHit.Get(), AudioSourceOn.Get()})
        if (source) source->SetMute(!mAreSpecialSoundEffectsEnabled);
}

void LaserCuePEffect::EnableLaserCueP() { ToggleLaserCueP(LaserCuePState::TurningOn); }
void LaserCuePEffect::DisableLaserCueP() { ToggleLaserCueP(LaserCuePState::TurningOff); }

void LaserCuePEffect::PlayLaserCuePOnSfx() {
    CheckVolume();
    if (AudioSourceSwing) AudioSourceSwing->Stop();
    if (Quendra::AudioSource* on = AudioSourceOn.Get()) {
        on->Stop();
        PlayOnce(*on, StartSound);
    }
}

void LaserCuePEffect::PlayLaserCuePSwingSfx() {
    CheckVolume();
    Quendra::AudioSource* swing = AudioSourceSwing.Get();
    if (!swing) return;
    // A swing gives way to a start or hit sound, and to an earlier swing still playing, so
    // continuous motion doesn't restart the clip.
    for (const Quendra::AudioSource* busy : {swing, AudioSourceOn.Get(), AudioSourceHit.Get()})
        if (busy && busy->IsPlaying()) return;
    PlayOnce(*swing, AnyOf(LaserCueP_Swing));
}

void LaserCuePEffect::PlayLaserCuePHitSfx() {
    CheckVolume();
    const AudioClipPtr clip = AnyOf(LaserCueP_Hit);
    // A hit takes precedence: it cuts off the swing, and below also a previous hit, before its own
    // clip starts.
    if (AudioSourceSwing) AudioSourceSwing->Stop();
    Quendra::AudioSource* hit = AudioSourceHit.Get();
    if (!hit) return;
    hit->Stop();
    PlayOnce(*hit, clip);
}

} // namespace Quendra
