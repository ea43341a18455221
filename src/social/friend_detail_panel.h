#pragma once
#include <array>
#include <optional>
#include <string>
#include "frame/panels/korvel_panel.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "social/friend_type.h"
#include "records/web/game_type.h"

namespace Quendra {

class DetailedPlayerInfo;
namespace UI {
class Button;
class Text;
} // namespace UI

// The popup of one friend: the friend form offers a duel and the chat; the received-duel form shows
// the duel's game type with its countdown and offers Accept and Decline (closing it declines).
class FriendDetailPanel : public KorvelPanel {
public:
    FriendDetailPanel() = default;
    FriendDetailPanel(const FriendDetailPanel& other) : KorvelPanel(other) {}

    static constexpr float DUEL_ANSWER_SECONDS = 180.0f;

    Ref<UI::Text> Title;
    Ref<UI::Text> NameText;
    Ref<UI::Text> GameModeText;
    Ref<GameObject> GameModeObject;
    Ref<UI::Button> ChatButton;
    Ref<GameObject> ChatMarker;
    Ref<UI::Button> BackButton;
    std::array<Ref<UI::Button>, 2> Buttons;
    std::array<Ref<UI::Text>, 2> ButtonTexts;
    // The other player's details card.
    Ref<DetailedPlayerInfo> RightPlayer;

    using KorvelPanel::Initialize;
    using KorvelPanel::OnShown;
    void Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType panelType) override;
    void HidePanel() override;
    void OnShown(bool visibleAtBackground) override;

    // The friend form.
    void InitData(const std::string& playerId, const std::string& friendName, Quendra::FriendType friendType);
    // The card form: another player's details card alone, with a close button (a ranking's row).
    void InitCard(const std::string& playerId, const std::string& playerName);
    // Opens the popup in the card form over the lobby's shown page.
    static void OpenPlayerCard(ILobbyPanelHost* lobbyManager, const std::string& playerId,
                               const std::string& playerName);
    // The received-duel form.
    void InitData(const std::string& playerId, const std::string& friendName, QuendraService::GameType gameType);
    void SetChatMarkerActivity(bool);
    void UpdateFriendState();
    const std::string& PlayerId() const { return mPlayerId; }
    bool IsReceivedDuelForm() const { return mReceivedDuel; }

    void OnCloseButtonClicked() override;
    void OnYesButtonClicked();
    void OnAcceptButtonClicked();
    void OnDeclineButtonClicked();
    void OnChatButtonClicked();

private:
    Routine CountDown(QuendraService::GameType gameType);
    void Answer(bool accepted);
    void SetButtons(const char* firstKey, const char* secondKey);
    bool HasUnreadChat() const;

    std::string mPlayerId;
    std::string mFriendName;
    Quendra::FriendType mFriendType = Quendra::FriendType::OfflineFriend;
    bool mReceivedDuel = false;
    QuendraService::GameType mGameType = QuendraService::GameType::EightBall;
    // UTC seconds at which the received duel runs out.
    std::optional<double> mTimeOut;
    Coroutine mCountdown;
};

} // namespace Quendra
