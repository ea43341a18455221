#pragma once
#include "frame/widgets/notification_manager.h"

namespace Quendra {

// The match's banner: two fixed paths, in at the upper right or at the lower left; a notification that
// waits takes its path when it starts showing. Main thread.
class InGameNotificationManager : public NotificationManager {
public:
    Vector2 topRightPosition{400, -180};
    Vector2 bottomLeftPosition{-2319, -1045};

    void ShowInGameNotification(const NotificationData& data) { ShowNotification(data); }

protected:
    void OnStartShowing(const NotificationData& data) override;
};

} // namespace Quendra
