#include "match_interface/v2_center_message.h"

#include "platform/engine/time.h"

namespace Quendra {

void V2CenterMessage::Show(Message message) {
    mCurrent = std::move(message);
    mShowing = true;
    mShownFor = 0.0f;
}

void V2CenterMessage::ShowMessageNoWait(std::string header, std::string text, float duration, bool background) {
    mQueue.clear();
    const bool withBackground = background && !header.empty();
    Show(Message{std::move(header), std::move(text), duration, withBackground});
}

void V2CenterMessage::ShowMessage(std::string header, std::string text, float duration) {
    Message m{std::move(header), std::move(text), duration, false};
    if (!mShowing) Show(std::move(m));
    else mQueue.push_back(std::move(m));
}

void V2CenterMessage::Hide() { mShowing = false; }

void V2CenterMessage::Update() {
    if (!mShowing || mCurrent.Duration <= 0.0f) return;
    mShownFor += Time::DeltaTime();
    if (mShownFor < mCurrent.Duration) return;
    mShowing = false;
    if (!mQueue.empty()) {
        Message next = std::move(mQueue.front());
        mQueue.pop_front();
        Show(std::move(next));
    }
}

} // namespace Quendra
