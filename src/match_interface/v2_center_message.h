#pragma once
#include <deque>
#include <string>
#include "frame/core/korvel_behaviour.h"

namespace Quendra {

// The centre message of the match screen: one message shown, later ones queued behind it. A message
// with a duration above 0 goes after that many seconds; one without stays until replaced. Main thread.
class V2CenterMessage : public KorvelBehaviour {
public:
    struct Message {
        std::string Header;
        std::string Text;
        float Duration = 0.0f;
        bool Background = false;
    };

    // Clears the queue and shows this message at once.
    void ShowMessageNoWait(std::string header, std::string text, float duration, bool background);
    // Queues the message behind the ones before it.
    void ShowMessage(std::string header, std::string text, float duration);
    // Hides the shown message (the queue stays).
    void Hide();
    bool IsShowing() const { return mShowing; }
    const Message& Current() const { return mCurrent; }
    const std::deque<Message>& Queue() const { return mQueue; }

protected:
    void Update() override;

private:
    void Show(Message message);

    Message mCurrent;
    std::deque<Message> mQueue;
    bool mShowing = false;
    float mShownFor = 0.0f;
};

} // namespace Quendra
