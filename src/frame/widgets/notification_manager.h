#pragma once
#include <deque>
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "frame/widgets/notification_data.h"
#include "platform/core/vector2.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace Quendra {

namespace UI {
class Image;
class RectTransform;
class Text;
} // namespace UI

// A banner that slides in from a screen edge while it widens, stays a while, slides back while it
// narrows, and then shows the next waiting notification: one at a time, in arrival order, none dropped.
// Main thread.
class NotificationManager : public KorvelBehaviour {
public:
    Ref<UI::Text> Header, Description;
    Ref<UI::Image> NotifIcon;
    // Seconds the banner stays in.
    float ShowDuration = 3.0f;
    Ref<UI::RectTransform> ContentRectTransform;
    // Where the banner rests (off screen) and where it slides to.
    Vector2 BaseAnchoredPosition, TargetAnchoredPosition;
    float BaseWidth = 400.0f;
    float TargetWidth = 570.0f;
    // The slide takes 1 / Speed seconds.
    float Speed = 4.0f;

    // The banner at rest, the queue empty.
    void Initialize();
    void ShowNotification(const NotificationData& notificationData);
    void ShowNotification(const std::vector<NotificationData>& notificationDatas);
    static float EaseOutCubic(float time, float fromValue, float changeInValue, float duration);

    bool IsShowing() const { return mIsShowing; }
    std::size_t Waiting() const { return mNotificationsToShow.size(); }

protected:
    // A notification starts showing: the place to choose its path.
    virtual void OnStartShowing(const NotificationData&) {}

private:
    void SetShown(bool shown);
    Routine Banner();

    bool mIsShowing = false;
    std::deque<NotificationData> mNotificationsToShow;
};

} // namespace Quendra
