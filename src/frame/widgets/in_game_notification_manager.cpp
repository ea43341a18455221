#include "frame/widgets/in_game_notification_manager.h"

namespace Quendra {

void InGameNotificationManager::OnStartShowing(const NotificationData& data) {
    if (data.ShowAtUpperRight) {
        TargetAnchoredPosition = {33, -180};
        BaseAnchoredPosition = topRightPosition;
    } else {
        TargetAnchoredPosition = {-1991, -1045};
        BaseAnchoredPosition = bottomLeftPosition;
    }
}

} // namespace Quendra
