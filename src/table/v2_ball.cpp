#include "table/v2_ball.h"
#include "platform/json/json_enum_entry.h"
#include <algorithm>
#include <cmath>
#include <string>
#include "frame/core/transform_extensions.h"
#include "frame/audio/ingame_audio_manager.h"
#include "frame/log/logger.h"
#include "platform/audio/audio_source.h"
#include "table/v2_table_events.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/renderer.h"
#include "table/synchronized_render_object.h"
#include "table/table_tags.h"
#include "table/v2_cue_ball.h"

namespace Quendra {

namespace {
float Sign(float x) { return x >= 0.0f ? 1.0f : -1.0f; }
float Clamp01(float x) { return std::clamp(x, 0.0f, 1.0f); }
} // namespace

Rigidbody* V2Ball::Body() {
    if (!mRigidbody) mRigidbody = Ref<Rigidbody>(rigidbody());
    return mRigidbody.Get();
}

void V2Ball::InitReferences(GameObject* inactiveBallBed, V2TableEvents* match) {
    if (inactiveBallBed) mInactiveBallBed = inactiveBallBed->GetTransform()->Position();
    mGameManager = Ref<V2TableEvents>(match);
    if (RenderedBall && match)
        RenderedBall->Initialize(transform(), SynchronizationMode::Ball, match->RenderScaleMultiplier());
}

void V2Ball::Start() {
    mRestartRequest = mMakeInactiveRequest = mVelocityDragSet = false;
    mSkipFrame = 0;
    mLodRenderers.clear();
    if (RenderedBall)
        for (Renderer* r : RenderedBall->GetComponentsInChildren<Renderer>(true)) mLodRenderers.emplace_back(r);
    if (Rigidbody* rb = Body()) {
        mDrag = rb->Drag();
        mAngularDrag = rb->AngularDrag();
        rb->SetMaxAngularVelocity(MaxAngularVelocity);
        // Until the first rest the placed pose stands for the home: a reader before it gets a place on the table.
        if (!mFirstPosSet) {
            LandingPosition = rb->Position();
            LandingRotation = rb->Rotation();
        }
    } else {
        Logger::LogError("V2Ball: no rigid body on " + gameObject()->Name());
    }
    SetState(BallState::OnTable);
    if (SphereCollider* s = GetComponent<SphereCollider>()) mBallRadius = s->Radius();
}

void V2Ball::SetState(BallState state) {
    SetLodRenderers(state == BallState::OnTable);
    mBallState = state;
}

void V2Ball::SetLodRenderers(bool enable) {
    for (auto& r : mLodRenderers)
        if (r) r->SetEnabled(enable);
}

bool V2Ball::IsCueBall() const { return GetComponent<V2CueBall>() != nullptr; }

bool V2Ball::IsBeingMoved() const {
    // A ball switched off mid-move has lost its routine: it waits for nothing.
    if (!Enabled() || !GetGameObject()->ActiveInHierarchy()) return false;
    return mRestartRequest || mSyncRequest || mMakeInactiveRequest || mTeleportEnded != mTeleport;
}

void V2Ball::Restart() {
    SetLodRenderers(true);
    mBallState = BallState::OnTable;
    mRestartRequest = true;
}

void V2Ball::RestartAt(const Vector3& position) {
    LandingPosition = position;
    mFirstPosSet = true;
    Restart();
}

void V2Ball::KeepPlacedHome() {
    if (Rigidbody* rb = Body()) {
        LandingPosition = rb->Position();
        LandingRotation = rb->Rotation();
    }
    mFirstPosSet = true;
}

void V2Ball::MakeInactive(BallState state) {
    SetState(state);
    // A move home asked for earlier and not yet begun is superseded: it would put the ball back unseen.
    mRestartRequest = false;
    mMakeInactiveRequest = true;
}

void V2Ball::Sync(const SyncData& data, std::function<void()> endPositionCallback) {
    if (!data.Position.IsFinite() || !data.Rotation.IsFinite() ||
        Quaternion::Dot(data.Rotation, data.Rotation) < 1e-6f) {
        Logger::LogError("V2Ball.Sync: non-finite snapshot pose refused for ball " + std::to_string(ID));
        return;
    }
    if (!EnumIsDefined(data.State)) {
        Logger::LogError("V2Ball.Sync: unknown ball state refused for ball " + std::to_string(ID));
        return;
    }
    const Vector3 p = data.Position;
    if (data.State == BallState::OnTable &&
        (BeyondTheCushions(p) || p.y < TableBounds.Min().y || p.y > TableBounds.Max().y)) {
        Logger::LogError("V2Ball.Sync: snapshot position off the table refused for ball " + std::to_string(ID));
        return;
    }
    RequestSync(data, std::move(endPositionCallback));
}

void V2Ball::RequestSync(const SyncData& data, std::function<void()> callback) {
    mSyncData = data;
    syncPositionCallback = std::move(callback);
    mSyncRequest = true;
}

Vector3 V2Ball::ParkingPlace() const {
    const Vector3 bed = mInactiveBallBed;
    if (ID == 0) return {bed.x, -bed.y, bed.z};
    return {bed.x - static_cast<float>(3 * ID - 3), bed.y, bed.z};
}

void V2Ball::FixedUpdate() {
    ++mStepCount;
    if (mWantsSoundSource) {
        mWantsSoundSource = false;
        if (!GetComponent<AudioSource>()) gameObject()->AddComponent<AudioSource>();
    }
    Rigidbody* rb = Body();
    if (!rb) return;
    mLastVelo = rb->Velocity();
    mLastAngVelo = rb->AngularVelocity();
    const bool sleeping = rb->IsSleeping();
    if (sleeping && !mFirstPosSet) {
        LandingPosition = rb->Position();
        LandingRotation = rb->Rotation();
        mFirstPosSet = true;
        // The move home freezes the ball: a shot struck in this very step would be lost, or not, by the
        // order the components run in. A ball about to be struck, or just struck, already lies at its home.
        const V2CueBall* cue = GetComponent<V2CueBall>();
        mRestartRequest = !(cue && cue->HitPending()) && rb->Velocity().SqrMagnitude() == 0.0f;
    }
    if (mRestartRequest && !mMakeInactiveRequest) {
        StartCoroutine(RestartCallback());
        mRestartRequest = false;
    }
    if (mSyncRequest && !mMakeInactiveRequest) {
        StartCoroutine(SyncCallback());
        mSyncRequest = false;
    }
    if (mMakeInactiveRequest) {
        StartCoroutine(MakeInactiveCallback());
        mMakeInactiveRequest = false;
    }
    TrySleepBalls(sleeping);
    RestoreDrag(sleeping);
    // Below the room, or come to rest anywhere but the bed (a rail top, the frame): park it as off the
    // table and report it, so the match is told and rest is reached.
    if (mBallState == BallState::OnTable &&
        (rb->Position().y < -100.0f || (sleeping && !rb->IsKinematic() && RestsOffTheBed(rb->Position())))) {
        MakeInactive(BallState::Out);
        if (V2TableEvents* gm = mGameManager.Get()) {
            if (IsCueBall()) gm->InformCueBallJumpOffTable();
            else gm->InformBallJumpOffTable(gameObject());
        }
    }
}

bool V2Ball::BeyondTheCushions(Vector3 p, float radii) const {
    // The bounds hold the centres of balls on the cloth clear of the cushions; a ball pressed into a cushion
    // or hanging in a pocket mouth lies a little beyond them and is still on the bed.
    const float margin = radii * mBallRadius;
    const Vector3 lo = TableBounds.Min(), hi = TableBounds.Max();
    return p.x < lo.x - margin || p.x > hi.x + margin || p.z < lo.z - margin || p.z > hi.z + margin;
}

namespace {
// How far beyond the cushions, in ball radii, a ball under the bed lies clear of the pockets.
constexpr float kBesideTheTableRadii = 6.0f;
} // namespace

bool V2Ball::RestsOffTheBed(Vector3 p) const {
    // Under the bed it is dropping into a pocket or parked; far above it, the cue ball is parked in hand.
    const float bed = TableBounds.center.y;
    if (p.y > bed + 4.0f * mBallRadius) return false;
    // Under the bed a ball drops into a pocket; one that lies there clear of every pocket, out beyond the
    // rails, came to rest on the frame beside the table.
    if (p.y < bed - mBallRadius) return BeyondTheCushions(p, kBesideTheTableRadii);
    return BeyondTheCushions(p) || p.y > bed + 0.5f * mBallRadius;
}

void V2Ball::TrySleepBalls(bool sleeping) {
    Rigidbody* rb = Body();
    if (rb->IsKinematic() || sleeping) return;
    const float vs = rb->Velocity().SqrMagnitude();
    const float ws = rb->AngularVelocity().SqrMagnitude();
    if (vs > 0.0f && vs < SleepVelocitySqr) {
        if (++mSkipFrame > SkipDragFrameLimit) {
            rb->SetDrag(Drag);
            mVelocityDragSet = true;
        }
    } else if (vs > SleepVelocitySqr) {
        mSkipFrame = 0;
    }
    if (vs > SleepVelocitySqr && mVelocityDragSet) {
        rb->SetDrag(mDrag);
        rb->SetAngularDrag(mAngularDrag);
        mSkipFrame = 0;
        mVelocityDragSet = false;
    } else if (mVelocityDragSet && ws > 0.0f && ws < SleepAngularVelocitySqr) {
        rb->SetAngularDrag(Drag);
        if (ws < 0.1f) rb->SetAngularDrag(SuperDrag);
    }
}

void V2Ball::RestoreDrag(bool sleeping) {
    if (!sleeping) return;
    Rigidbody* rb = Body();
    rb->SetDrag(mDrag);
    rb->SetAngularDrag(mAngularDrag);
    mSkipFrame = 0;
    mVelocityDragSet = false;
}

void V2Ball::Freeze() {
    Rigidbody* rb = Body();
    if (!rb->IsKinematic()) {
        rb->SetVelocity({});
        rb->SetAngularVelocity({});
    }
    rb->SetKinematic(true);
}

int V2Ball::BeginTeleport() {
    Freeze();
    return ++mTeleport;
}

Routine V2Ball::RestartCallback() {
    const int teleport = BeginTeleport();
    co_await Wait::FixedStep();
    if (teleport != mTeleport) co_return;
    Body()->SetPosition(LandingPosition);
    Body()->SetRotation(LandingRotation);
    co_await Wait::FixedStep();
    if (teleport != mTeleport) co_return;
    Body()->SetKinematic(false);
    mTeleportEnded = teleport;
}

Routine V2Ball::SyncCallback() {
    const int teleport = BeginTeleport();
    co_await Wait::FixedStep();
    if (teleport != mTeleport) co_return;
    const SyncData data = mSyncData;
    Body()->SetPosition(data.Position);
    Body()->SetRotation(data.Rotation);
    co_await Wait::FixedStep();
    if (teleport != mTeleport) co_return;
    SetState(data.State);
    Body()->SetKinematic(false);
    mTeleportEnded = teleport;
    co_await Wait::FixedStep();
    if (auto callback = std::move(syncPositionCallback)) {
        syncPositionCallback = nullptr;
        callback();
    }
}

Routine V2Ball::MakeInactiveCallback() {
    const int teleport = BeginTeleport();
    co_await Wait::FixedStep();
    if (teleport != mTeleport) co_return;
    Body()->SetPosition(ParkingPlace());
    mTeleportEnded = teleport;
}

namespace {
// The volume spread of impact sounds, -20..19; its own sequence, so sounds never move the match's random draws.
int SoundSpread() {
    static std::uint32_t state = 0x2545F491u;
    state = state * 1664525u + 1013904223u;
    return static_cast<int>((state >> 16) % 40u) - 20;
}
} // namespace

float V2Ball::ImpactVolume(float strength, int spread) {
    const float y = BallVolume * strength * (1.0f + static_cast<float>(spread) / 100.0f);
    const float x = Mathf::Clamp01(y / 10.0f);
    return 1.0f - std::pow(x - 1.0f, 4.0f);
}

AudioSource* V2Ball::SoundSource() {
    const V2TableEvents* gm = mGameManager.Get();
    IngameAudioManager* sounds = gm ? gm->GameAudioManager() : nullptr;
    if (!sounds) return nullptr;
    AudioSource* source = GetComponent<AudioSource>();
    // Contacts arrive while the engine walks this object's components: the source is added on the
    // next physics step instead, and this sound is skipped.
    if (!source) {
        mWantsSoundSource = true;
        return nullptr;
    }
    if (!mSoundRegistered) {
        sounds->RegisterAudioSource(AudioSourceType::Sfx, source);
        mSoundRegistered = true;
    }
    return source;
}

void V2Ball::PlaySfx(SfxType type, float volume, float pitch) {
    AudioSource* source = SoundSource();
    if (!source || volume <= 0.0f) return;
    const V2TableEvents* gm = mGameManager.Get();
    AudioClipPtr clip = gm->GameAudioManager()->GetClip(type);
    if (!clip) return;
    source->SetPitch(pitch);
    source->PlayOneShot(std::move(clip), Mathf::Clamp01(volume));
}

void V2Ball::OnCollisionEnter(const Collision& collision) {
    GameObject* other = collision.OtherGameObject;
    if (!other) return;
    const float strength = collision.Contacts.empty()
                               ? collision.RelativeVelocity.Magnitude()
                               : std::fabs(Vector3::Dot(collision.Contacts[0].Normal, collision.RelativeVelocity));
    if (other->CompareTag(TableTags::Ball)) {
        // Only the faster of the two balls sounds.
        const Rigidbody* rb = Body();
        if (rb && rb->Velocity().Magnitude() > collision.OtherVelocity.Magnitude()) {
            const float pitch = Mathf::Lerp(0.95f, 0.65f, Mathf::Clamp01(strength / 120.0f));
            PlaySfx(SfxType::BallHitBall, ImpactVolume(strength, SoundSpread()), pitch);
        }
    } else if (other->CompareTag(TableTags::Border)) {
        PlaySfx(SfxType::CushionHit, CushionVolume * strength);
        if (!collision.Contacts.empty()) ManuelCollision(collision.Contacts[0].Normal);
    } else if (!IsBallTouchingTheTable && other->CompareTag(TableTags::Base)) {
        IsBallTouchingTheTable = true;
    }
}

void V2Ball::OnCollisionExit(const Collision& collision) {
    if (collision.OtherGameObject && collision.OtherGameObject->CompareTag(TableTags::Base))
        IsBallTouchingTheTable = false;
}

void V2Ball::OnTriggerEnter(Collider* other) {
    GameObject* go = other ? other->GetGameObject() : nullptr;
    if (!go) return;
    BallState next;
    if (go->CompareTag(TableTags::Pocket)) next = BallState::Pocketed;
    else if (go->CompareTag(TableTags::RoomFloor)) next = BallState::Out;
    else return;
    // A ball already off the table (a second pocket trigger, a re-entry before parking) changes nothing.
    if (mBallState != BallState::OnTable) return;
    const V2TableEvents* gm = mGameManager.Get();
    const bool cloth = next == BallState::Pocketed && gm && gm->TheGameType() == QuendraService::GameType::Snooker;
    PlaySfx(cloth ? SfxType::ClothPocketed : SfxType::BallPocketed, 1.0f);
    SetLodRenderers(false);
    mMakeInactiveRequest = true;
    mBallState = next;
    mLeftTableStep = mStepCount;
    mLeftTableReported = false;
}

bool V2Ball::TakeLeftTableReport() {
    if (mLeftTableReported || mLeftTableStep == 0 || mLeftTableStep != mStepCount) return false;
    mLeftTableReported = true;
    return true;
}

void V2Ball::ManuelCollision(Vector3 nc) {
    if (!IsBallTouchingTheTable) return;
    Rigidbody* rb = Body();
    Vector3 velocity, spin;
    if (!CushionCorrection(mLastVelo, mLastAngVelo, rb->Velocity(), rb->AngularVelocity(), nc, velocity, spin)) return;
    rb->SetVelocity(velocity);
    rb->SetAngularVelocity(spin);
}

bool V2Ball::CushionCorrection(Vector3 v, Vector3 w, Vector3 u, Vector3 spin, Vector3 nc, Vector3& velocityOut,
                               Vector3& spinOut) const {
    Vector3 n = Vector3{nc.x, 0.0f, nc.z}.Normalized();
    auto between = [](float a) { return a > 0.005f && a < 0.995f; };
    if (between(std::fabs(n.x)) || between(std::fabs(n.z))) return false;
    const float R = mBallRadius;
    const Vector3 up = Vector3::Up();
    const Vector3 h{v.x, 0.0f, v.z};
    const Vector3 r = Vector3::Reflect(h, n);
    const float a = Vector3::Angle(-h, n);
    const float N = Vector3::Project(-h, -n).Magnitude();
    const float T = Vector3::Project(-h, Vector3::Cross(n, up)).Magnitude();
    const float S = Sign(Vector3::SignedAngle(-h, r, up));
    float q1 = std::fabs(w.z) > 0.1f && v.x != 0.0f ? std::fabs(R / (v.x / -w.z)) : 0.0f;
    float q = q1;
    if (std::fabs(w.x) > 0.1f && v.z != 0.0f) {
        const float q2 = std::fabs(R / (v.z / w.x));
        q = q1 != 0.0f ? (q1 + q2) / 2.0f : q2;
    }
    const float c = Clamp01(q);
    const float L = Mathf::Lerp(0.75f, 1.0f, c);
    const float sigma = Sign(w.y);
    const float A = SpinChangeByAngle.Evaluate(a);
    const float loss =
        sigma == S ? StraightSpinLossRatio.Evaluate(a / 90.0f) : CounterSpinLossRatio.Evaluate(a / 90.0f);
    const float speed = v.Magnitude();
    float k = 0.0f;
    if (N > 1e-4f && speed > 1e-6f) {
        const float ratio = VelocitySpinRatio.Evaluate(speed);
        const float G = sigma == S ? StraightSpinBounceAngles.Evaluate(a) * LossToAngleMultiplier
                                   : CounterSpinBounceAngles.Evaluate(a) * LossToAngleMultiplierBackward;
        if (ratio > 0.0f) k = Clamp01(std::fabs(w.y / speed) / ratio) * G;
    }
    // The correction gives natural roll at once, so the ball leaves as the engine's bounce (the cushion-
    // height model) leaves it once the cloth has made it roll: the slip at the cloth takes 2/7 of it (its
    // friction keeps the ball's angular momentum about the cloth contact). That is the direction the
    // no-spin bounce curve describes for a rolling ball, and also right for a sliding one; the curve
    // stands in only when the bounce leaves the ball without speed.
    const Vector3 flat{u.x, 0.0f, u.z};
    const Vector3 slip = (flat + Vector3::Cross(spin, Vector3{0.0f, -R, 0.0f})).Flattened();
    const Vector3 rolled = flat - slip * (2.0f / 7.0f);
    const Vector3 d = rolled.SqrMagnitude() > 1e-8f
                          ? rolled
                          : TransformExtensions::RotateYDegree(r, S * NoSpinBounceAngles.Evaluate(a));
    const Vector3 u2 = TransformExtensions::RotateYDegree(d.Normalized() * rolled.Magnitude(), S * k);
    velocityOut = u2;
    float ax = u2.z / R, az = -u2.x / R;
    const float p = std::fabs(v.x) > 0.01f && std::fabs(w.z) > 0.01f ? R / (v.x / -w.z) : 0.0f;
    const float p2 = std::fabs(v.z) > 0.01f && std::fabs(w.x) > 0.01f ? R / (v.z / w.x) : 0.0f;
    const float wy = S * T * (1.2f - 0.5f * (1.0f - c)) * A + w.y - L * w.y * spinLoseMultiplier * loss;
    if (Vector3::Angle(-n, Vector3{0.0f, 0.0f, v.z}) < 45.0f) {
        if (p2 > 1.5f && p2 < 2.5f) ax = (2.5f - p2) * ax;
        else if (p2 > 2.5f) ax = Sign(w.x) * (std::fabs(w.x) - 3.5f * std::fabs(v.z));
        if (std::fabs(p) > 1.2f) az = w.z - w.z * HorizontalRollingSkid.Evaluate(w.x / 100.0f);
    } else {
        if (p > 1.5f && p < 2.5f) az = (2.5f - p) * az;
        else if (p > 2.5f) az = Sign(w.z) * (std::fabs(w.z) - 3.5f * std::fabs(v.x));
        if (std::fabs(p2) > 1.2f) ax = w.x - w.x * HorizontalRollingSkid.Evaluate(w.z / 100.0f);
    }
    spinOut = {ax, wy, az};
    return true;
}

} // namespace Quendra
