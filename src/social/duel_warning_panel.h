#pragma once
#include <functional>
#include <string>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/ref.h"
#include "web/response_result.h"

namespace Quendra {

class KorvelButton;
class ProfileTagPanel;

// Asked before another duel or a tournament entry while a duel request the player sent still waits: both
// players' name tags, Yes (drop the request and go on), No (stay) and Chat (write to the friend waited on).
// Main thread.
class DuelWarningPanel : public KorvelPanel {
public:
    DuelWarningPanel() = default;
    DuelWarningPanel(const DuelWarningPanel& other) : KorvelPanel(other) {}

    static constexpr int TAG_SIZE = 140;

    // The player on the left, the friend the pending request goes to on the right.
    Ref<ProfileTagPanel> LeftPlayerPanel;
    Ref<ProfileTagPanel> RightPlayerPanel;

    using KorvelPanel::Initialize;
    // Also gives the lobby its way to open this warning (LobbyManager::OpenDuelWarning).
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    // A reply still on its way is dropped with the warning.
    void HidePanel() override;
    // Shows the warning about the request to `playerId`; Yes runs `continuation` once.
    void InitData(const std::string& playerId, std::function<void()> continuation);
    void OnYesButtonClicked();
    void OnNoButtonClicked();
    void OnChatButtonClicked();
    const std::string& PlayerId() const { return mPlayerId; }

private:
    void OnPlayerDetailsResponse(const ResponseResult& reply);

    std::string mPlayerId;
    std::function<void()> mContinuation;
    // Counts the warnings shown; a reply of an earlier one finds it changed.
    int mShowing = 0;
};

} // namespace Quendra
