#pragma once
#include <functional>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/time.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Image;
}

// On a scroll bar: shows its handle while the list moves and fades it out afterwards.
class ScrollBarFader : public KorvelBehaviour {
public:
    ScrollBarFader() = default;
    ScrollBarFader(const ScrollBarFader& other) : KorvelBehaviour(other), Clock(other.Clock) {}

    // The real time since start-up (a test steps its own).
    std::function<float()> Clock = [] { return Time::RealtimeSinceStartup(); };

    // Wired to the scroll bar's value change.
    void OnScrollValueChanged();
    bool IsActive() const { return mActive; }

protected:
    void Start() override;
    void Update() override;

private:
    float mFadeDelay = 0.5f;
    float mFadeActiveTime = 0;
    float mTotalDuration = 1;
    float mTimePassed = 0;
    int mValueChangedHandler = 0;
    bool mActive = false;
    Ref<UI::Image> mHandleImage;
};

} // namespace Quendra
