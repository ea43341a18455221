#include "match_interface/v2_player_info.h"

#include <algorithm>
#include "match/v2_eight_ball_rules.h"
#include "match/v2_item_stat_data.h"
#include "match/v2_eightball_reposition.h"
#include "match/v2_korvel_game_manager.h"
#include "match/v2_korvel_player.h"
#include "match/v2_player_manager.h"
#include "match/v2_turn_timer.h"
#include "match_interface/ingame_ui_manager.h"
#include "realtime/records/game_constants.h"

namespace Quendra {

void V2PlayerInfo::Awake() {
    if (!TurnTimer) {
        V2TurnTimer* timer = GetComponent<V2TurnTimer>();
        if (!timer) timer = gameObject()->AddComponent<V2TurnTimer>();
        TurnTimer = Ref<V2TurnTimer>(timer);
    }
    if (V2TurnTimer* timer = TurnTimer.Get()) {
        timer->OnTimerExpired.Add(this, &V2PlayerInfo::TimerExpired);
        timer->OnTimerAboutToExpire.Add(this, &V2PlayerInfo::TimerAboutToExpire);
    }
}

void V2PlayerInfo::OnDestroy() {
    if (V2TurnTimer* timer = TurnTimer.Get()) {
        timer->OnTimerExpired.RemoveAllOf(this);
        timer->OnTimerAboutToExpire.RemoveAllOf(this);
    }
}

void V2PlayerInfo::Initialize(IngameUIManager* ui, bool leftSide) {
    mUi = ui;
    mLeft = leftSide;
}

V2KorvelPlayer* V2PlayerInfo::Participant() const {
    const V2KorvelGameManager* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (!gm || !gm->GamePlayerManager) return nullptr;
    return (mLeft ? gm->GamePlayerManager->ThisPlayer() : gm->GamePlayerManager->OtherPlayer()).get();
}

void V2PlayerInfo::InitTimer() {
    V2TurnTimer* timer = TurnTimer.Get();
    const V2KorvelPlayer* player = Participant();
    const V2KorvelGameManager* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (!timer || !player || !gm) return;
    IsRookie = player->IsRookie;
    float total = static_cast<float>(QuendraNetwork::GameConstants::RookieTime);
    if (!IsRookie)
        total = static_cast<float>(std::clamp(V2ItemStatData::GetExtraTime(player->PlayerItemStatData.Time), 0, 10) +
                                   QuendraNetwork::GameConstants::GetGameTime(gm->TheGameType));
    timer->InitTimer(total);
    timer->InitWarningTime(total);
}

void V2PlayerInfo::TimerExpired() {
    mPanic = false;
    V2KorvelGameManager* gm = mUi ? mUi->GameManager.Get() : nullptr;
    if (!gm) return;
    if (gm->GamePlayerManager && gm->GamePlayerManager->IsItMyTurn()) {
        if (gm->AmericanGameType && gm->IsPoolRepositionActive()) gm->EightballRep->DisableReposition();
        mUi->SetHitPanelInteraction(false, false);
        gm->DisableCue();
    }
    gm->IsTurnTimerExpired = true;
    gm->SendTimeExpired();
}

void V2PlayerInfo::TimerAboutToExpire() { mPanic = true; }

void V2PlayerInfo::StartTimer(float extraTime) {
    if (V2TurnTimer* timer = TurnTimer.Get()) timer->StartTimer(extraTime);
}

void V2PlayerInfo::StopTimer() {
    mPanic = false;
    if (V2TurnTimer* timer = TurnTimer.Get()) timer->StopTimer();
}

void V2PlayerInfo::PauseTimer() {
    if (V2TurnTimer* timer = TurnTimer.Get()) timer->PauseTimer();
}

void V2PlayerInfo::ResumeTimer() {
    V2TurnTimer* timer = TurnTimer.Get();
    if (!timer) return;
    timer->ResumeTimer();
    if (timer->IsAboutToExpire()) mPanic = true;
}

} // namespace Quendra
