/*
 * Sends the taps of the mini-game menu to the lobby host, which plays the click and opens the
 * chosen game, and shows or closes the tips.
 */
#include "progression/minigames_panel.h"

#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/widgets/tips_manager.h"

namespace Quendra {

void MinigamesPanel::OnHiloButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::HiLo);
}

void MinigamesPanel::OnTipButtonClicked(int tipId) {
    // The host is needed for the click alone, so without one the tip still opens, just silently.
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::MenuClick, true);
    if (TipsManager* tips = Tips.Get())
        tips->ShowTip(tipId, Localization::Localize(tipId == 0 ? "ID_HighLowDescription" : "ID_LuckySpinDescription"));
}

void MinigamesPanel::OnHide() {
    KorvelPanel::OnHide();
    if (TipsManager* tips = Tips.Get()) tips->CloseAll();
}

void MinigamesPanel::OnLuckySpinButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::MenuClick, true);
    mLobbyManager->GoToPanel(PanelType::LuckySpin);
}

} // namespace Quendra
