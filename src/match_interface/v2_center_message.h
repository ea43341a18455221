#pragma once
#include <deque>
#include <string>
#include "frame/core/korvel_behaviour.h"
#include "platform/core/color.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class Image;
class Text;
} // namespace UI

// The centre message of the match screen: a header and a line over the table. A timed message holds the
// display while it fades (visible for 0.4 of its duration, alpha 1 to 0.6, then gone); queued messages
// wait for a free display, one shown at once empties the queue and starts its own fade. A message of "..." counts dots once a
// second. Main thread.
class V2CenterMessage : public KorvelBehaviour {
public:
    struct Message {
        std::string Header;
        std::string Text;
        float Duration = 0.0f;
        bool Background = false;
    };

    // The two lines and the background (scene; each may be absent).
    Ref<UI::Text> HeaderText, MessageText;
    Ref<UI::Image> BackgroundImage;
    // Given to both lines on every display.
    Color TextColor = Color::White();

    void Initialize();
    // Clears the queue and shows this message at once.
    void ShowMessageNoWait(std::string header, std::string text, float duration, bool background);
    // Queues the message behind the ones before it.
    void ShowMessage(std::string header, std::string text, float duration);
    // Hides the display at once; the queue stays.
    void HideMessage();
    void Hide() { HideMessage(); }
    // What the display shows: the last message displayed, and whether it is visible (alpha above 0).
    bool IsShowing() const { return mAlpha > 0.0f; }
    const Message& Current() const { return mCurrent; }
    // The message line as shown (the dot animation writes it).
    const std::string& ShownText() const { return mShownText; }
    float Alpha() const { return mAlpha; }
    bool BackgroundShown() const { return mBackgroundShown; }
    const std::deque<Message>& Queue() const { return mQueue; }

protected:
    void Update() override;

private:
    void Display(Message message, bool background);
    void DotTick();
    void Apply();

    Message mCurrent;
    std::deque<Message> mQueue;
    std::string mShownText;
    int mDotCount = 0;
    bool mDots = false;
    float mDotClock = 0.0f;
    bool mAvailable = true;
    bool mFade = false;
    float mFadeDuration = 0.0f;
    float mTimePassed = 0.0f;
    bool mIsBackgroundActive = false;
    bool mBackgroundShown = false;
    float mAlpha = 0.0f;
};

} // namespace Quendra
