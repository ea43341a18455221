#pragma once
#include <memory>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class IngameUIManager;
class V2KorvelPlayer;
class WebApiConnection;
namespace UI {
class RawImage;
class Text;
} // namespace UI

// A match player's name and picture on the result screen. Each field may be left empty. Main thread.
class ProfileBaseInformation : public KorvelBehaviour {
public:
    Ref<UI::Text> Name;
    Ref<UI::RawImage> ProfilePicture;

    // Remembers the hub and the application's web connection.
    virtual void Initialize(IngameUIManager* hub);
    // Hot-seat: "Player 1" or "Player 2" by seat; otherwise the display name cut to 16 characters.
    virtual void UpdateData(std::shared_ptr<V2KorvelPlayer> player);

protected:
    Ref<IngameUIManager> mIngameUIManager;
    Ref<WebApiConnection> mWebConnection;
    std::shared_ptr<V2KorvelPlayer> mPlayer;
};

} // namespace Quendra
