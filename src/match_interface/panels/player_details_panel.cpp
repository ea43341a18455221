/*
 * Fills a two-sided player popup and keeps table input off while it is up. A tap passes the
 * match-kind check and then the show call, which switches aiming and placement off at once; only
 * the end of the hide animation gives them back. The player data and the input switches are
 * reached through the hub, so without an IngameUIManager as host those steps do nothing.
 */
#include "match_interface/panels/player_details_panel.h"

#include "match/v2_match_view.h"
#include "match/v2_player_manager.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/in_game_detailed_player_info.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
// Gives null for a null host and for a host of another type, so callers check the result before
// use.
IngameUIManager* Hub(IIngamePanelHost* host) { return dynamic_cast<IngameUIManager*>(host); }
void SetAimAndPlacement(IIngamePanelHost* host, bool enabled) {
    if (IngameUIManager* hub = Hub(host)) {
        hub->SetEnableMouseAim(enabled);
        hub->RepositionActive = enabled;
    }
}
} // namespace

void PlayerDetailsPanel::Initialize(IIngamePanelHost* host) {
    GuiPanel::Initialize(host);
    IngameUIManager* hub = Hub(host);
    if (InGameDetailedPlayerInfo* left = LeftPlayerInfo.Get()) left->Initialize(hub, true);
    if (InGameDetailedPlayerInfo* right = RightPlayerInfo.Get()) right->Initialize(hub, false);
    if (IngameButton* close = CloseButton.Get())
        close->Initialize(
            hub,
            [self = Ref<PlayerDetailsPanel>(this)] {
                // The callback holds a Ref and looks the panel up at click time, so it does
                // nothing once the Ref no longer yields a panel.
                if (PlayerDetailsPanel* p = self.Get()) p->OnCloseButtonClicked();
            },
            true);
}

void PlayerDetailsPanel::ShowPanel() {
    GuiPanel::ShowPanel();
    SetAimAndPlacement(mIngameUIManager, false);
}

void PlayerDetailsPanel::ShowOnPlayerTap() {
    const IngameUIManager* hub = Hub(mIngameUIManager);
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    if (!gm || IsVisible) return;
    if (WebApiConnection::IsOfflineModeEnabled || gm->Is(V2MatchKind::Practice) || gm->Is(V2MatchKind::SoloChallenge) ||
        gm->Is(V2MatchKind::Tutorial) || gm->Is(V2MatchKind::Hotseat))
        return;
    ShowPanel();
}

// Input stays off here; the hide animation's completion restores it, so a touch on the fading
// popup does not aim.
void PlayerDetailsPanel::HidePanel() { GuiPanel::HidePanel(); }

// Repeats the switch-off from ShowPanel in case input was turned on again while the popup was
// opening.
void PlayerDetailsPanel::ShowHideAnimation_ShowAnimationCompleted() { SetAimAndPlacement(mIngameUIManager, false); }

void PlayerDetailsPanel::ShowHideAnimation_HideAnimationCompleted() {
    GuiPanel::ShowHideAnimation_HideAnimationCompleted();
    SetAimAndPlacement(mIngameUIManager, true);
}

void PlayerDetailsPanel::OnPanelShownForFirstTime() { UpdateDetailedPlayerInfoData(); }

void PlayerDetailsPanel::UpdateDetailedPlayerInfoData() {
    const IngameUIManager* hub = Hub(mIngameUIManager);
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    if (!gm || !gm->Players()) return;
    if (InGameDetailedPlayerInfo* left = LeftPlayerInfo.Get()) left->UpdateData(gm->Players()->ThisPlayer(), false);
    if (InGameDetailedPlayerInfo* right = RightPlayerInfo.Get()) right->UpdateData(gm->Players()->OtherPlayer(), true);
}

void PlayerDetailsPanel::OnCloseButtonClicked() {
    if (mIngameUIManager) mIngameUIManager->PlaySound(SoundType::ButtonClick, true);
    HidePanel();
}

} // namespace Quendra
