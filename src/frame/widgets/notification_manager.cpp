/*
 * Runs one banner at a time, with mIsShowing as the gate between the callers and the Banner
 * routine. A single notification fills the widgets and starts Banner when the gate is open, and
 * joins the queue otherwise. When Banner has slid out it opens the gate and hands the front of the
 * queue back to ShowNotification, which starts a fresh routine.
 */
#include "frame/widgets/notification_manager.h"

#include <cmath>
#include "frame/localization/localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "frame/tools/gui_extensions.h"

namespace Quendra {

void NotificationManager::Initialize() {
    if (UI::RectTransform* body = ContentRectTransform.Get()) {
        body->SetAnchoredPosition(BaseAnchoredPosition);
        body->SetSizeDelta({BaseWidth, body->SizeDelta().y});
    }
    mNotificationsToShow.clear();
    mIsShowing = false;
}

float NotificationManager::EaseOutCubic(float time, float fromValue, float changeInValue, float duration) {
    // Fast at first, then slowing: halfway through, t is -0.5 and the factor 0.875, so a change of
    // 100 from 0 has reached 87.5. The duration must not be zero.
    const float t = time / duration - 1.0f;
    return changeInValue * (t * t * t + 1.0f) + fromValue;
}

void NotificationManager::ShowNotification(const NotificationData& notificationData) {
    if (mIsShowing) {
        mNotificationsToShow.push_back(notificationData);
        return;
    }
    OnStartShowing(notificationData);
    if (UI::RectTransform* body = ContentRectTransform.Get()) {
        body->SetAnchoredPosition(BaseAnchoredPosition);
        // The pivot decides which way the banner grows as Banner widens it: with x at 1 the right
        // edge stays on the anchored point and it grows to the left, with x at 0 it grows to the
        // right.
        body->SetPivot(notificationData.ShowAtUpperRight ? Vector2{1, 0.5f} : Vector2{0, 0});
    }
    if (UI::Text* header = Header.Get()) header->SetText(Localization::Localize(notificationData.Header));
    if (UI::Text* description = Description.Get())
        description->SetText(Localization::Localize(notificationData.Description));
    if (UI::Image* icon = NotifIcon.Get()) icon->SetOverrideSprite(notificationData.NotifSprite);
    // Marked at once, so a notification posted in the same frame waits its turn.
    mIsShowing = true;
    StartCoroutine(Banner());
}

void NotificationManager::ShowNotification(const std::vector<NotificationData>& notificationDatas) {
    // The whole list is queued before anything starts, so its entries come after those already
    // waiting.
    mNotificationsToShow.insert(mNotificationsToShow.end(), notificationDatas.begin(), notificationDatas.end());
    if (mIsShowing || mNotificationsToShow.empty()) return;
    // A copy, because pop_front destroys the queue's element.
    const NotificationData first = mNotificationsToShow.front();
    mNotificationsToShow.pop_front();
    ShowNotification(first);
}

void NotificationManager::SetShown(bool shown) {
    UI::GuiExtensions::SetCanvasGroupActivity(canvasGroup(), shown, 0.0f);
}

Routine NotificationManager::Banner() {
    mIsShowing = true;
    if (UI::Text* description = Description.Get()) description->SetEnabled(true);
    SetShown(true);
    // Only x is animated; y keeps its resting value throughout, whatever TargetAnchoredPosition.y
    // holds.
    const float from = BaseAnchoredPosition.x, to = TargetAnchoredPosition.x, y = BaseAnchoredPosition.y;
    auto place = [this, y](float x, float width) {
        if (UI::RectTransform* body = ContentRectTransform.Get()) {
            body->SetAnchoredPosition({x, y});
            body->SetSizeDelta({width, body->SizeDelta().y});
        }
    };
    // Position is eased but width grows evenly: at t = 0.5 the slide is 7/8 done, while the width
    // has gone from 400 to 485 with the default sizes.
    for (float t = 0.0f; t <= 1.0f; t += Time::DeltaTime() * Speed) {
        const float eased = (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f;
        place(from + (to - from) * eased, BaseWidth + (TargetWidth - BaseWidth) * t);
        co_await Wait::NextFrame();
    }
    co_await Wait::Seconds(ShowDuration);
    for (float t = 0.0f; t <= 1.0f; t += Time::DeltaTime() * Speed) {
        const float eased = (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + 1.0f;
        place(to - (to - from) * eased, TargetWidth + (BaseWidth - TargetWidth) * t);
        co_await Wait::NextFrame();
    }
    SetShown(false);
    // Must be cleared before ShowNotification below, which would otherwise put the notification
    // back in the queue with no routine left to show it.
    mIsShowing = false;
    if (UI::Text* description = Description.Get()) description->SetEnabled(false);
    if (mNotificationsToShow.empty()) co_return;
    const NotificationData next = mNotificationsToShow.front();
    mNotificationsToShow.pop_front();
    ShowNotification(next);
}

} // namespace Quendra
