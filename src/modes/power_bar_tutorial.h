#pragma once
#include "modes/tutorial_hint_overlay.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class RectTransform;
}

// The shoot hint of the guided match: after a second the hand fades in beside the power bar with its
// text, and from the third second the mask over the bar fills and empties to show the pull. Touching
// the bar stops it; it completes once a played shot has succeeded. The snooker variant serves the
// second snooker shot: it keeps its panel on Stop, never completes by itself and does not mark the
// hint as running for the cue and cameras. Main thread.
class PowerBarTutorial : public TutorialHintOverlay {
public:
    PowerBarTutorial() : PowerBarTutorial(false) {}

    Ref<GameObject> PanelContainer;
    // Its parent is the text panel shown with the hand.
    Ref<GameObject> TextContainer;
    Ref<UI::RectTransform> MaskContainer;
    float InitialContainerHeight = 0.0f, FinalContainerHeight = 0.0f;

    bool IsPowerBarTutorialPlaying = false;
    bool PowerBarInteracted = false;
    // The snooker hint's second shot is on (set by the guided match at the first pocketed ball).
    bool IsSnookerSecondStepPlaying = false;

    void Play() override;
    void Stop() override;
    // A missed attempt after a played shot: the hint runs again.
    void RePlayingShoot();
    bool IsSnooker() const { return mSnooker; }
    float FillCounter() const { return mFillCounter; }
    bool IsFilling() const { return mFilling; }

protected:
    explicit PowerBarTutorial(bool snooker) : TutorialHintOverlay("ID_Shoot"), mSnooker(snooker) {}
    void Update() override;

private:
    Routine Demonstration();
    void ShowTextPanel(bool shown);
    void SetHandAlpha(float alpha);

    bool mSnooker;
    Coroutine mDemonstration;
    float mFadeCounter = 0.0f, mFillCounter = 0.0f, mDirection = 1.0f;
    bool mFading = false, mFilling = false;
};

// The shoot hint of the second snooker shot.
class SnookerPowerBarTutorial : public PowerBarTutorial {
public:
    SnookerPowerBarTutorial() : PowerBarTutorial(true) {}
};

} // namespace Quendra
