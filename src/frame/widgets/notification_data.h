#pragma once
#include <string>
#include "platform/render/sprite.h"

namespace Quendra {

// One banner notification: two lines (localization keys, or texts shown as they are), an optional
// icon and the screen edge it comes in from.
struct NotificationData {
    NotificationData() = default;
    NotificationData(std::string header, std::string description, SpritePtr notifSprite, bool showAtUpperRight)
        : Header(std::move(header)),
          Description(std::move(description)),
          NotifSprite(std::move(notifSprite)),
          ShowAtUpperRight(showAtUpperRight) {}

    std::string Header;
    std::string Description;
    SpritePtr NotifSprite;
    bool ShowAtUpperRight = false;
};

} // namespace Quendra
