#pragma once

namespace Quendra {

class NotificationManager;
namespace UI {
class RectTransform;
}

// The notification banner as the scenes hold it: an icon, two lines and a body that slides in from the
// screen's edge. The match's banner takes its two fixed paths; the lobby's comes in at the upper right.
struct NotificationBannerBuilder {
    // Builds the banner under a stretched root of the canvas and initialises it.
    static NotificationManager* Build(UI::RectTransform* root, bool inGame);
};

} // namespace Quendra
