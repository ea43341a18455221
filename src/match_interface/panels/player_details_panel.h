#pragma once
#include "frame/panels/gui_panel.h"
#include "platform/engine/ref.h"

namespace Quendra {

class IngameButton;
class InGameDetailedPlayerInfo;

// The popup of both players' details in a match with an opponent on the other side: this device's
// player on the left, the opponent on the right. Aiming and ball-in-hand placement are off while it
// shows. Main thread.
class PlayerDetailsPanel : public GuiPanel {
public:
    Ref<InGameDetailedPlayerInfo> LeftPlayerInfo, RightPlayerInfo;
    Ref<IngameButton> CloseButton;

    void Initialize(IIngamePanelHost* host) override;
    void ShowPanel() override;
    void HidePanel() override;
    void ShowHideAnimation_ShowAnimationCompleted() override;
    void ShowHideAnimation_HideAnimationCompleted() override;
    void OnPanelShownForFirstTime() override;
    // Both blocks from the match's players again (also after the item stats change).
    void UpdateDetailedPlayerInfoData();
    void OnCloseButtonClicked();
    // A tap on a player panel: shows the popup in a match with an opponent on the other side (none
    // offline, in practice, challenges, tutorials or at a shared device), unless it already shows.
    void ShowOnPlayerTap();
};

} // namespace Quendra
