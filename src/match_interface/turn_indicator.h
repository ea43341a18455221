#pragma once
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

namespace UI {
class RectTransform;
}
class IngameUIManager;
class V2KorvelGameManager;
class V2TurnTimer;

// The turn banner beside one player panel. Only a shown side (the left one, or either in a hot-seat
// match) opens its banner; the right side of another match keeps it closed. Main thread only.
class TurnIndicator : public KorvelBehaviour {
public:
    // Which side of the match screen the indicator belongs to.
    enum class PlayerSideType { LeftPlayer = 0, RightPlayer = 1 };

    PlayerSideType PlayerSide = PlayerSideType::LeftPlayer;
    // The banner (scene).
    Ref<UI::RectTransform> IndicatorMessageBox;
    // The timer of the same side's player panel (scene).
    Ref<V2TurnTimer> TurnTimer;

    // Keeps the hub's game manager; the banner is active only on the left side.
    void Initialize(IngameUIManager* hub);
    // The room is loaded: the left banner becomes active, the right one only in a hot-seat match.
    void ClientLoaded();
    // Turns started on this indicator.
    int MyTurnCount() const { return mMyTurnCount; }

private:
    void SetBannerActive(bool active);

    Ref<V2KorvelGameManager> mGameManager;
    int mMyTurnCount = 0;
};

} // namespace Quendra
