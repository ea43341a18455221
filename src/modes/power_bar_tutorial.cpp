/*
 * Animates the power bar hint: a hand fades in, then a mask grows and shrinks to show the bar
 * being pulled. The coroutine sets the timing and switches flags on, while Update does the
 * movement frame by frame. The plain hint also waits here for a successful shot and reports
 * completion; with mSnooker set, only the animation runs.
 */
#include "modes/power_bar_tutorial.h"

#include "modes/ingame_tutorial_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/core/mathf.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/transform.h"
#include "platform/engine/wait.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

void PowerBarTutorial::Play() {
    if (!mSnooker || !gameObject()->ActiveSelf()) gameObject()->SetActive(true);
    if (GameObject* panel = PanelContainer.Get()) panel->SetActive(true);
    if (mSnooker) PowerBarInteracted = false;
    StopCoroutine(mDemonstration);
    mDemonstration = StartCoroutine(Demonstration());
}

Routine PowerBarTutorial::Demonstration() {
    if (!mSnooker) IsPowerBarTutorialPlaying = true;
    co_await Wait::Seconds(1.0f);
    if (!PowerBarInteracted) {
        mFading = true;
        mFadeCounter = 0.0f;
        ShowTextPanel(true);
    }
    // The filling starts three seconds after Play, one second for the first wait and two for this
    // one, unless PowerBarInteracted is set by then.
    co_await Wait::Seconds(2.0f);
    if (PowerBarInteracted) co_return;
    SetNormalSprite();
    mFilling = true;
    mFillCounter = 0.0f;
    mDirection = 1.0f;
}

void PowerBarTutorial::ShowTextPanel(bool shown) {
    if (GameObject* text = TextContainer.Get())
        if (Transform* parent = text->GetTransform()->Parent()) parent->GetGameObject()->SetActive(shown);
}

void PowerBarTutorial::SetHandAlpha(float alpha) {
    if (UI::Graphic* hand = HandImage.Get()) {
        Color colour = hand->GetColor();
        colour.a = alpha;
        hand->SetColor(colour);
    }
}

void PowerBarTutorial::Update() {
    const float dt = Time::DeltaTime();
    if (mFading) {
        // Doubling the time makes the fade last half a second.
        mFadeCounter += dt * 2.0f;
        SetHandAlpha(Mathf::Lerp(0.0f, 1.0f, mFadeCounter));
        if (mFadeCounter >= 1.0f) mFading = false;
    }
    if (mFilling) {
        mFillCounter += dt * mDirection;
        if (UI::RectTransform* mask = MaskContainer.Get()) {
            const Vector2 size = mask->SizeDelta();
            mask->SetSizeDelta({size.x, Mathf::Lerp(InitialContainerHeight, FinalContainerHeight, mFillCounter)});
        }
        // The loop turns just inside both ends, so the bar never shows quite full or quite empty.
        if (mFillCounter > 1.0f) {
            mDirection = -mDirection;
            // The counter is moved back inside the range along with the turn. Left at 1.01, a
            // short next frame would still find it above 1 and reverse the direction again.
            mFillCounter = 0.975f;
        } else if (mFillCounter < 0.0f) {
            mDirection = -mDirection;
            mFillCounter = 0.025f;
        }
    }
    if (mSnooker) return;
    const IngameTutorialManager* manager = mManager.Get();
    if (manager && manager->IsHitTheBall && manager->CheckBallState()) {
        // The manager's handler clears IsHitTheBall during this call, so the condition no longer
        // holds afterwards.
        TutorialCompleted.Invoke();
        gameObject()->SetActive(false);
    }
}

// The hint's object stays active, so the plain hint's Update can still judge the shot after the
// panel is hidden.
void PowerBarTutorial::Stop() {
    mFading = mFilling = false;
    ShowTextPanel(false);
    if (!mSnooker)
        if (GameObject* panel = PanelContainer.Get()) panel->SetActive(false);
}

void PowerBarTutorial::RePlayingShoot() {
    if (!mSnooker) IsPowerBarTutorialPlaying = true;
}

} // namespace Quendra
