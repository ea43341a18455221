/*
 * Shows a level-up in two steps: ShowPopup writes the old level and the stars, and a delayed call
 * from OnShown swaps in the new level. ShowPopup has to run first, because OnShown takes the
 * number from mNewLevel.
 */
#include "progression/level_up_panel.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "lobby/popup_queue_item.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace Quendra {

void LevelUpPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) {
    ProgressionPopupPanel::Initialize(lobbyManager, panelType);
    if (GameObject* shop = ShopButton.Get()) shop->SetActive(false);
}

void LevelUpPanel::ShowPopup(const UI::PopupQueueItem& item) {
    if (GameObject* rewards = levelRewardRoot.Get()) rewards->SetActive(false);
    // An item without level-up data falls back to a default one, so no text from an earlier popup
    // remains.
    const QuendraNetwork::LevelUpData data = item.LevelUpData.value_or(QuendraNetwork::LevelUpData{});
    if (UI::Text* level = LevelText.Get()) level->SetText(std::to_string(data.OldLevel()));
    mNewLevel = data.NewLevel();
    if (UI::Text* title = UnlockItemTitle.Get())
        title->SetText(
            Localization::Format(Localization::Localize("ID_YouEarnedX"), {std::to_string(data.StarsGained())}));
    if (GameObject* star = StarImage.Get()) star->SetActive(true);
}

void LevelUpPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    // The level-up effect switches the shown level to the one reached.
    const std::int32_t level = mNewLevel;
    Invoke("LevelUpEffect", LEVEL_EFFECT_DELAY, [this, level] {
        if (UI::Text* text = LevelText.Get()) text->SetText(std::to_string(level));
    });
}

void LevelUpPanel::OnHide() {
    // The name must match the one given to Invoke, or the delayed call would still fire after the
    // panel is hidden.
    CancelInvoke("LevelUpEffect");
    KorvelPanel::OnHide();
}

} // namespace Quendra
