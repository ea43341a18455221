#include "match_interface/turn_indicator.h"

#include "match/v2_korvel_game_manager.h"
#include "match_interface/ingame_ui_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace Quendra {

void TurnIndicator::Initialize(IngameUIManager* hub) {
    mGameManager = hub ? hub->GameManager : Ref<V2KorvelGameManager>();
    SetBannerActive(PlayerSide == PlayerSideType::LeftPlayer);
    mMyTurnCount = 0;
}

void TurnIndicator::ClientLoaded() {
    const V2KorvelGameManager* gm = mGameManager.Get();
    SetBannerActive(PlayerSide == PlayerSideType::LeftPlayer || (gm && gm->IsHotseat));
}

void TurnIndicator::SetBannerActive(bool active) {
    if (UI::RectTransform* banner = IndicatorMessageBox.Get()) banner->GetGameObject()->SetActive(active);
}

} // namespace Quendra
