/*
 * Runs one popup that takes three forms over the same widgets: a plain player card, a friend who
 * can be challenged, and a received duel. InitCard and the two InitData overloads set the texts,
 * the visible controls and mReceivedDuel, and the button handlers registered once in Initialize
 * read that flag at each click. The received form keeps its deadline in mTimeOut, which the
 * CountDown coroutine turns into text; HidePanel stops the coroutine and OnShown starts it again
 * from the same deadline. Accept and Decline both end in Answer, which passes the reply to the
 * DuelController.
 */
#include "social/friend_detail_panel.h"
#include "social/detailed_player_info.h"
#include "social/lobby_chat_markers.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include "frame/localization/localization.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/wait.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "social/chat_flow_controller.h"
#include "social/chat_flow_panel.h"
#include "social/choose_game_mode_panel.h"
#include "social/duel_controller.h"
#include "social/friend_list_panel.h"
#include "social/social_texts.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// Null for a null host as well as for a host of another type, so one test of the result covers
// both.
LobbyManager* LobbyOf(ILobbyPanelHost* host) { return dynamic_cast<LobbyManager*>(host); }

// UTC seconds: the duel's answer time is a moment of the wall clock.
double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

} // namespace

void FriendDetailPanel::Initialize(ILobbyPanelHost* lobbyManager, Quendra::PanelType) {
    KorvelPanel::Initialize(lobbyManager, Quendra::PanelType::FriendDetail);
    ShowOption = ShowPanelOption::Popup;
    if (UI::Button* chat = ChatButton.Get()) chat->OnClick.Add(this, [this] { OnChatButtonClicked(); });
    // Leaving a received duel by the back button counts as declining, so the sender still gets an
    // answer.
    if (UI::Button* back = BackButton.Get())
        back->OnClick.Add(this, [this] {
            if (mReceivedDuel) OnDeclineButtonClicked();
            else OnCloseButtonClicked();
        });
    // The two buttons change roles with the form: decline and accept for a received duel, close
    // and challenge otherwise. Testing the flag inside the handler lets the forms change without
    // registering handlers again.
    if (UI::Button* first = Buttons[0].Get())
        first->OnClick.Add(this, [this] {
            if (mReceivedDuel) OnDeclineButtonClicked();
            else OnCloseButtonClicked();
        });
    if (UI::Button* second = Buttons[1].Get())
        second->OnClick.Add(this, [this] {
            if (mReceivedDuel) OnAcceptButtonClicked();
            else OnYesButtonClicked();
        });
}

void FriendDetailPanel::SetButtons(const char* firstKey, const char* secondKey) {
    if (!mLobbyManager) return;
    if (UI::Text* first = ButtonTexts[0].Get()) first->SetText(mLobbyManager->Localize(firstKey));
    if (UI::Text* second = ButtonTexts[1].Get()) second->SetText(mLobbyManager->Localize(secondKey));
}

namespace {
// The friend and duel forms offer the chat and a second answer; the card form offers neither.
void ShowFriendControls(FriendDetailPanel& panel, bool shown) {
    if (UI::Button* chat = panel.ChatButton.Get()) chat->GetGameObject()->SetActive(shown);
    if (UI::Button* second = panel.Buttons[1].Get()) second->GetGameObject()->SetActive(shown);
}
} // namespace

void FriendDetailPanel::InitCard(const std::string& playerId, const std::string& playerName) {
    // Clearing the flag turns the first and back buttons into plain close buttons and keeps
    // OnShown from starting a countdown for a card.
    mReceivedDuel = false;
    mTimeOut.reset();
    mPlayerId = playerId;
    mFriendName = playerName;
    if (DetailedPlayerInfo* card = RightPlayer.Get()) card->InitData(mLobbyManager, playerId);
    if (UI::Text* name = NameText.Get()) name->SetText(playerName);
    if (UI::Text* title = Title.Get()) title->SetText(SocialTexts::Upper(playerName));
    if (GameObject* mode = GameModeObject.Get()) mode->SetActive(false);
    ShowFriendControls(*this, false);
    // The second button is hidden in this form, so its label is only a filler.
    SetButtons("ID_Close", "ID_Close");
}

void FriendDetailPanel::OpenPlayerCard(ILobbyPanelHost* lobbyManager, const std::string& playerId,
                                       const std::string& playerName) {
    LobbyManager* lobby = LobbyOf(lobbyManager);
    auto* detail =
        lobby ? dynamic_cast<FriendDetailPanel*>(lobby->GetPanel(Quendra::PanelType::FriendDetail)) : nullptr;
    // Tested before the sound and the page switch, so an empty id leaves the player where they
    // were.
    if (!detail || playerId.empty()) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToPanel(Quendra::PanelType::FriendDetail);
    detail->InitCard(playerId, playerName);
}

void FriendDetailPanel::InitData(const std::string& playerId, const std::string& friendName,
                                 Quendra::FriendType friendType) {
    // The popup is reused, so controls hidden by an earlier card form have to be shown again.
    ShowFriendControls(*this, true);
    mFriendType = friendType;
    mReceivedDuel = false;
    mPlayerId = playerId;
    if (DetailedPlayerInfo* card = RightPlayer.Get()) card->InitData(mLobbyManager, playerId);
    mFriendName = friendName;
    if (UI::Text* name = NameText.Get()) name->SetText(friendName);
    if (UI::Text* title = Title.Get())
        title->SetText(SocialTexts::Upper(Localization::Format(Localization::Localize("ID_DuelX"), {friendName})));
    // Has to follow the assignments of mFriendType and mPlayerId, since both decide whether the
    // chat button can be pressed.
    UpdateFriendState();
    if (GameObject* mode = GameModeObject.Get()) mode->SetActive(false);
    SetButtons("ID_Cancel", "ID_Duel");
}

void FriendDetailPanel::InitData(const std::string& playerId, const std::string& friendName,
                                 QuendraService::GameType gameType) {
    ShowFriendControls(*this, true);
    // Kept so that OnShown can restart the countdown with the same game type.
    mGameType = gameType;
    mReceivedDuel = true;
    mPlayerId = playerId;
    if (DetailedPlayerInfo* card = RightPlayer.Get()) card->InitData(mLobbyManager, playerId);
    mFriendName = friendName;
    // A received duel treats its sender as online, which enables the chat button even without
    // unread messages.
    mFriendType = Quendra::FriendType::OnlineFriend;
    if (UI::Text* name = NameText.Get()) name->SetText(friendName);
    UpdateFriendState();
    if (UI::Text* title = Title.Get())
        title->SetText(SocialTexts::Upper(
            Localization::Format(Localization::Localize("ID_XDuellingYou"), {SocialTexts::Upper(friendName)})));
    if (GameObject* mode = GameModeObject.Get()) mode->SetActive(true);
    // The time runs from this call. Set at second 1000, the deadline is 1180; a popup hidden at
    // 1060 and shown again at 1100 resumes with 80 seconds left.
    mTimeOut = NowSeconds() + DUEL_ANSWER_SECONDS;
    // An earlier countdown is stopped first, or two coroutines would write to the same text.
    if (mCountdown.IsRunning()) StopCoroutine(mCountdown);
    // While the popup is inactive no coroutine is started here; OnShown does it later from
    // mTimeOut.
    if (gameObject()->ActiveInHierarchy()) mCountdown = StartCoroutine(CountDown(gameType));
    SetButtons("ID_Decline", "ID_Accept");
}

Routine FriendDetailPanel::CountDown(QuendraService::GameType gameType) {
    if (!mTimeOut) co_return;
    // The key is built from the enum's name, so a value named EightBall looks up ID_EightBall. It
    // is looked up once, before the loop.
    const std::string mode = Localization::Localize("ID_" + std::string(EnumName(gameType)));
    while (true) {
        const double remaining = *mTimeOut - NowSeconds();
        // The cast cuts the fraction off: 179.6 shows as 179, and both 0.4 and -0.5 become 0. That
        // is why the test below uses the uncut value to tell the last second from an expired duel.
        const int left = static_cast<int>(remaining);
        UI::Text* text = GameModeText.Get();
        if (remaining >= 0.0) {
            if (text)
                text->SetText(
                    mode + " - " +
                    Localization::Format(Localization::Localize("ID_InviteExpiresInX"), {std::to_string(left)}));
            // The remaining time is worked out from the clock on each pass, so waits that run long
            // do not add up to a wrong countdown.
            co_await Wait::Seconds(1.0f);
            continue;
        }
        if (text)
            text->SetText("<color=#FFFF00FF>" + mode + "</color><color=#e91313> - " +
                          Localization::Localize("ID_DuelRequestExpired") + " </color>");
        // An empty deadline marks the duel as expired, so showing the popup again leaves the
        // expired text in place.
        mTimeOut.reset();
        co_return;
    }
}

void FriendDetailPanel::OnShown(bool visibleAtBackground) {
    KorvelPanel::OnShown(visibleAtBackground);
    LobbyChatMarkers::CheckUnreadChat(LobbyOf(mLobbyManager));
    // Covers a popup that was hidden, or not yet active, when its countdown should have run. The
    // IsRunning test avoids a second coroutine when InitData has already started one.
    if (mReceivedDuel && mTimeOut && !mCountdown.IsRunning()) mCountdown = StartCoroutine(CountDown(mGameType));
    LobbyManager* lobby = LobbyOf(mLobbyManager);
    auto* list = lobby ? dynamic_cast<FriendListPanel*>(lobby->GetPanel(Quendra::PanelType::FriendList)) : nullptr;
    // The friend items are requested from here only while the list panel has had no response yet.
    if (list && !list->HasFriendItemDataResponse) list->SendGetFriendItemsRequest(ChatButton.Get(), mPlayerId);
    UpdateFriendState();
}

void FriendDetailPanel::HidePanel() {
    // Only the coroutines stop; mTimeOut stays, so the duel's time goes on running out while the
    // popup is hidden.
    StopAllCoroutines();
    KorvelPanel::HidePanel();
}

bool FriendDetailPanel::HasUnreadChat() const {
    // The chat controller is looked up on the web connection's own object; without a connection or
    // controller nothing counts as unread.
    const ChatFlowController* chat =
        mWebConnection ? mWebConnection->GetGameObject()->GetComponent<ChatFlowController>() : nullptr;
    return chat && std::find(chat->UnreadMessageBoxes.begin(), chat->UnreadMessageBoxes.end(), mPlayerId) !=
                       chat->UnreadMessageBoxes.end();
}

// The argument is unused: the marker follows the unread boxes whatever the caller passes.
void FriendDetailPanel::SetChatMarkerActivity(bool) {
    if (GameObject* marker = ChatMarker.Get()) marker->SetActive(HasUnreadChat());
}

void FriendDetailPanel::UpdateFriendState() {
    if (UI::Button* chat = ChatButton.Get())
        chat->SetInteractable(HasUnreadChat() || mFriendType == Quendra::FriendType::OnlineFriend);
}

void FriendDetailPanel::OnCloseButtonClicked() {
    if (!mLobbyManager) return;
    mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    mLobbyManager->Back();
}

void FriendDetailPanel::OnYesButtonClicked() {
    LobbyManager* lobby = LobbyOf(mLobbyManager);
    if (!lobby) return;
    // A busy friend is not challenged: the player gets a message box, and its callback only goes
    // back.
    if (mFriendType == Quendra::FriendType::BusyFriend) {
        SocialTexts::ShowBusyBox(*lobby, [lobby] { lobby->Back(); });
        return;
    }
    lobby->PlaySound(SoundType::MenuClick, true);
    if (auto* choice = dynamic_cast<ChooseGameModePanel*>(lobby->GetPanel(Quendra::PanelType::DuelChooseGameMode))) {
        // The mode chooser is driven without its page being opened from here. InitData has to come
        // first, as it hands over the player the confirmation is meant for.
        choice->InitData(mPlayerId, mFriendType);
        choice->OnOkButtonClicked();
    }
}

void FriendDetailPanel::OnAcceptButtonClicked() { Answer(true); }

void FriendDetailPanel::OnDeclineButtonClicked() { Answer(false); }

void FriendDetailPanel::Answer(bool accepted) {
    LobbyManager* lobby = LobbyOf(mLobbyManager);
    if (!lobby) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    DuelController* duel = lobby->GetGameObject()->GetComponent<DuelController>();
    // The popup is left before the reply is sent; in the other order, Back() could close a page
    // that the reply had just opened.
    lobby->Back();
    if (duel) duel->ReplyToReceivedDuelRequest(accepted);
}

void FriendDetailPanel::OnChatButtonClicked() {
    LobbyManager* lobby = LobbyOf(mLobbyManager);
    if (!lobby) return;
    UI::Button* chat = ChatButton.Get();
    // Tested here as well because the method is public and can be called without a click. A
    // missing button does not block the chat.
    if (chat && !chat->IsInteractable()) return;
    lobby->PlaySound(SoundType::MenuClick, true);
    lobby->GoToPanel(Quendra::PanelType::ChatFlow);
    if (auto* panel = dynamic_cast<ChatFlowPanel*>(lobby->GetPanel(Quendra::PanelType::ChatFlow)))
        panel->SetFriend(mPlayerId);
}

} // namespace Quendra
