// The small animated effects: spinning icons, the shine sweep, the level-up number and the star chain.
#include "frame/log/logger.h"
#include "frame/widgets/i_star_animation_host.h"
#include "frame/widgets/level_up_animation.h"
#include "frame/widgets/star_end_animation_behaviour.h"
#include "frame/widgets/ui_animation.h"
#include "frame/widgets/ui_shine_effect.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"

namespace Quendra {

// ---- UIAnimation

void UIAnimation::StartRotateAnimation() {
    // Without this a second call would leave two routines turning the object, at double speed.
    StopRotateAnimation();
    mRotation = StartCoroutine(Rotate());
}

void UIAnimation::StopRotateAnimation() {
    if (mRotation.IsRunning()) StopCoroutine(mRotation);
    mRotation = Coroutine();
}

Routine UIAnimation::Rotate() {
    co_await Wait::NextFrame();
    for (;;) {
        // Speed is an angle per frame, and the minus sign makes a positive value turn clockwise on
        // screen.
        if (Transform* t = AnimatedObject.Get()) t->Rotate(Vector3{0.0f, 0.0f, -Speed});
        co_await Wait::NextFrame();
    }
}

// ---- UIShineEffect

UIShineEffect::UIShineEffect(const UIShineEffect& o)
    : KorvelBehaviour(o),
      Shine(o.Shine),
      StartPosition(o.StartPosition),
      EndPosition(o.EndPosition),
      RepeatCount(o.RepeatCount),
      RepeatIntervalSecond(o.RepeatIntervalSecond),
      AnimationIntervalSecond(o.AnimationIntervalSecond),
      Speed(o.Speed),
      PlayOnStart(o.PlayOnStart) {}

void UIShineEffect::PlaceShine(Vector2 p) {
    if (UI::RectTransform* shine = Shine.Get()) shine->SetAnchoredPosition(p);
}

void UIShineEffect::Start() {
    if (PlayOnStart) Play();
}

// Begins a new round from the start position. The current RepeatCount is kept in mRepeatCount
// because OnDisable lowers RepeatCount itself and needs the full number to restore it.
void UIShineEffect::Play() {
    PlaceShine(StartPosition);
    mRepeatCount = RepeatCount;
    mShineTime = 0.0f;
    if (mSweep.IsRunning()) StopCoroutine(mSweep);
    mSweep = StartCoroutine(Sweep());
}

void UIShineEffect::OnDisable() {
    // Takes off the sweeps already shown, so that a resumed round is shorter: with a count of 3
    // and one sweep shown, 2 is left. If this reaches 0, the next line brings back the number kept
    // by Play.
    if (mShowedShineEffect <= RepeatCount) RepeatCount -= mShowedShineEffect;
    if (RepeatCount == 0 && mRepeatCount != 0) RepeatCount = mRepeatCount;
    mContinueShineEffect = true;
    if (mSweep.IsRunning()) StopCoroutine(mSweep);
}

void UIShineEffect::OnEnable() {
    // The flag is set by OnDisable, so this resumes an interrupted effect. Since mShineTime is a
    // member and was not reset, a sweep cut off halfway goes on from there.
    if (!mContinueShineEffect) return;
    mSweep = StartCoroutine(Sweep());
    mContinueShineEffect = false;
}

// The sweep restarts itself as a new routine; clang takes the coroutine for a function that calls itself.
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winfinite-recursion"
#endif
Routine UIShineEffect::Sweep() {
    // A negative count skips the sweeps, but the routine still waits out the interval and starts
    // again.
    if (RepeatCount >= 0) {
        for (int i = 0;;) {
            while (mShineTime <= 1.0f) {
                PlaceShine(StartPosition + (EndPosition - StartPosition) * mShineTime);
                mShineTime += Time::DeltaTime() * Speed;
                co_await Wait::NextFrame();
            }
            mShineTime = 0.0f;
            PlaceShine(EndPosition);
            co_await Wait::Seconds(RepeatIntervalSecond);
            mShowedShineEffect += 1;
            i += 1;
            // Tested after a sweep has played, so the count means extra sweeps: 0 plays one, 2
            // plays three.
            if (RepeatCount < i) break;
        }
    }
    mShowedShineEffect = 0;
    co_await Wait::Seconds(AnimationIntervalSecond);
    // The next round is a new routine, stored in mSweep so that Play and OnDisable can stop it.
    mSweep = StartCoroutine(Sweep());
}
#if defined(__clang__)
#pragma clang diagnostic pop
#endif

// ---- LevelUpAnimation

LevelUpAnimation::LevelUpAnimation(const LevelUpAnimation& o)
    : Behaviour(o), LevelUpAnimator(o.LevelUpAnimator), LevelText(o.LevelText), Particle(o.Particle) {}

void LevelUpAnimation::Awake() {
    RegisterAnimationEvent("ChangeLevelText", [this](const UI::AnimationEvent&) { ChangeLevelText(); });
}

void LevelUpAnimation::PlayAnimation(int newLevel, float delay) {
    // Only remembered here; the text keeps the old level until the clip's event calls
    // ChangeLevelText.
    mLevel = newLevel;
    StartCoroutine(Sequence(delay));
}

Routine LevelUpAnimation::Sequence(float delay) {
    if (GameObject* particle = Particle.Get()) particle->SetActive(true);
    co_await Wait::Seconds(delay);
    if (UI::Animator* animator = LevelUpAnimator.Get()) animator->SetTrigger("Play");
    co_await Wait::Seconds(1.0f);
    // Looked up again rather than kept from above, since the object may have been destroyed during
    // the waits.
    if (GameObject* particle = Particle.Get()) particle->SetActive(false);
}

void LevelUpAnimation::ChangeLevelText() {
    if (UI::Text* text = LevelText.Get()) text->SetText(std::to_string(mLevel));
}

void LevelUpAnimation::ResetAnimation() {
    // Withdraws a trigger the animator has not consumed yet, so the clip does not start from it
    // later. A running Sequence goes on.
    if (UI::Animator* animator = LevelUpAnimator.Get()) animator->ResetTrigger("Play");
}

// ---- StarEndAnimationBehaviour

namespace {

// Started on the host's behaviour and not on the star, whose own object is switched off by
// OnStateExit.
Routine PlayNextStar(IStarAnimationHost* host, int index) {
    co_await Wait::Seconds(0.3f);
    host->PlayStarAnimation(index);
}

} // namespace

IStarAnimationHost* StarEndAnimationBehaviour::FindHost(UI::Animator& animator) const {
    // The host is looked for in exactly one place, two levels above the animator, so the star's
    // depth in the hierarchy matters.
    Transform* parent = animator.GetTransform()->Parent();
    Transform* grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent) return nullptr;
    return grandparent->GetGameObject()->GetComponent<IStarAnimationHost>();
}

void StarEndAnimationBehaviour::OnStateEnter(UI::Animator& animator, const UI::AnimatorStateInfo&, int) {
    IStarAnimationHost* host = FindHost(animator);
    if (!host || !host->StarRoutineHost()) {
        Logger::LogError(animator.Name() + ": no main panel above the star animator");
        return;
    }
    mState = animator.GetInteger("State");
    // Makes mState + 1 come out as 0 after the last star; a state of 3 simply leads to 4.
    if (mState == 9) mState = -1;
    host->StarRoutineHost()->StartCoroutine(PlayNextStar(host, mState + 1));
}

void StarEndAnimationBehaviour::OnStateExit(UI::Animator& animator, const UI::AnimatorStateInfo&, int) {
    // Uses the value stored on entry, so the host gets the same index that was handed to
    // PlayNextStar.
    if (IStarAnimationHost* host = FindHost(animator)) host->UpdateStarsImageAndText(mState + 1);
    animator.SetInteger("State", -1);
    animator.GetGameObject()->SetActive(false);
}

} // namespace Quendra
