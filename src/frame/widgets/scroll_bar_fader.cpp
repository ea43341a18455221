/*
 * Keeps a scroll bar's handle opaque for a delay after the last value change, then lowers its
 * alpha to zero. The change callback restarts the delay, measured on Clock, while the fade itself
 * adds up frame time in Update.
 */
#include "frame/widgets/scroll_bar_fader.h"

#include <algorithm>

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"

namespace Quendra {

void ScrollBarFader::Start() {
    auto* bar = GetGameObject()->GetComponent<UI::Scrollbar>();
    if (!bar) return;
    if (auto* handle = dynamic_cast<UI::Image*>(bar->TargetGraphic())) mHandleImage = Ref<UI::Image>(handle);
    bar->OnValueChanged.Add(this, [this](float) { OnScrollValueChanged(); });
}

void ScrollBarFader::OnScrollValueChanged() {
    // Holds the count before this change: the first two changes see 0 and 1 and get the long
    // delay, the third sees 2 and gets the short one. Update resets the count once fading begins.
    const int changes = mValueChangedHandler++;
    mTimePassed = 0;
    // A drag keeps changing the value: the handle fades soon after it stops. A single step stays longer.
    mFadeDelay = changes >= 2 ? 0.2f : 5.0f;
    mActive = true;
    mFadeActiveTime = Clock();
}

void ScrollBarFader::Update() {
    if (!mActive) return;
    UI::Image* handle = mHandleImage.Get();
    if (Clock() - mFadeActiveTime <= mFadeDelay) {
        if (handle) handle->SetColor(Color::White());
        return;
    }
    mValueChangedHandler = 0;
    mTimePassed += Time::DeltaTime();
    if (handle) handle->SetColor(Color(1, 1, 1, std::max(0.0f, 1.0f - mTimePassed / mTotalDuration)));
    mActive = mTimePassed / mTotalDuration <= 1;
}

} // namespace Quendra
