#include "match_interface/v2_center_message.h"

#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace Quendra {

void V2CenterMessage::Initialize() {
    mQueue.clear();
    mDotCount = 0;
    mAvailable = true;
    mFade = false;
    Apply();
}

void V2CenterMessage::ShowMessageNoWait(std::string header, std::string text, float duration, bool background) {
    mQueue.clear();
    // A timed message shown at once gets its own time: on the clock of a fade already running, a foul
    // shown late in the whose-turn message's fade vanished within a frame.
    if (duration > 0.0f) mTimePassed = 0.0f;
    Display(Message{std::move(header), std::move(text), duration, background}, background);
}

void V2CenterMessage::ShowMessage(std::string header, std::string text, float duration) {
    mQueue.push_back(Message{std::move(header), std::move(text), duration, false});
}

void V2CenterMessage::HideMessage() {
    mTimePassed = 0.0f;
    mAvailable = true;
    mAlpha = 0.0f;
    mFade = false;
    mDotCount = 0;
    Apply();
}

void V2CenterMessage::Display(Message message, bool background) {
    mIsBackgroundActive = background;
    mBackgroundShown = background && !message.Header.empty();
    mCurrent = std::move(message);
    mDots = mCurrent.Text == "...";
    if (mDots) {
        mDotCount = 0;
        mDotClock = 0.0f;
        DotTick();
    } else {
        mShownText = mCurrent.Text;
    }
    mAlpha = 1.0f;
    mAvailable = true;
    // A queued message is displayed only on a free display, so no fade runs here; one without a duration
    // shown at once during a fade goes when that fade ends.
    if (mCurrent.Duration > 0.0f) {
        mFadeDuration = mCurrent.Duration;
        mAvailable = false;
        mFade = true;
    }
    Apply();
}

void V2CenterMessage::DotTick() {
    mShownText.assign(static_cast<std::size_t>(mDotCount), '.');
    mDotCount = (mDotCount + 1) % 4;
    mAvailable = true;
}

void V2CenterMessage::Update() {
    if (mDots) {
        mDotClock += Time::DeltaTime();
        // A little slack so a second of frame times counts as a second.
        while (mDotClock >= 1.0f - 1e-3f) {
            mDotClock -= 1.0f;
            DotTick();
        }
    }
    if (mAvailable && !mQueue.empty()) {
        Message next = std::move(mQueue.front());
        mQueue.pop_front();
        Display(std::move(next), mIsBackgroundActive);
    }
    if (mFade) {
        mTimePassed += Time::DeltaTime();
        const float progress = mTimePassed / mFadeDuration;
        mAlpha = 1.0f - progress;
        if (progress > 0.4f) {
            mFade = false;
            mTimePassed = 0.0f;
            mAvailable = true;
            mAlpha = 0.0f;
        }
    }
    Apply();
}

void V2CenterMessage::Apply() {
    Color colour = TextColor;
    colour.a *= mAlpha;
    const auto write = [&colour](UI::Text* line, const std::string& text) {
        if (!line) return;
        line->SetText(text);
        line->SetColor(colour);
    };
    write(HeaderText.Get(), mCurrent.Header);
    write(MessageText.Get(), mShownText);
    if (UI::Image* background = BackgroundImage.Get()) background->SetEnabled(mBackgroundShown && mAlpha > 0.0f);
}

} // namespace Quendra
