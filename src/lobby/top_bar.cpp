#include "lobby/top_bar.h"

#include "frame/input/korvel_button.h"
#include "frame/localization/localization.h"
#include "frame/widgets/ui_animation.h"
#include "lobby/lobby_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {

// 1234567 -> "1,234,567": wallets run into the millions.
std::string Grouped(std::int64_t value) {
    const std::string digits = std::to_string(value < 0 ? -value : value);
    std::string out = value < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

void SetActive(const Ref<KorvelButton>& button, bool active) {
    if (KorvelButton* b = button.Get()) b->GetGameObject()->SetActive(active);
}

} // namespace

void TopBar::Initialize(LobbyManager* lobbyManager) {
    mLobbyManager = lobbyManager;
    if (KorvelButton* back = BackButton.Get())
        back->OnClick.Add(this, [this] {
            if (mLobbyManager) mLobbyManager->Back();
        });
    if (KorvelButton* reconnect = ReconnectButton.Get())
        reconnect->OnClick.Add(this, [this] {
            if (!mLobbyManager) return;
            mLobbyManager->PlaySound(SoundType::MenuClick, true);
            mLobbyManager->ShowOfflineMessageBox();
        });
    if (KorvelButton* video = VideoRewardButton.Get())
        video->OnClick.Add(this, [this] {
            if (!mLobbyManager) return;
            mLobbyManager->PlaySound(SoundType::MenuClick, true);
            mLobbyManager->OnVideoRewardButtonClicked();
            // One video per click: the page shows the button again once another is ready.
            ShowHideVideoRewardButton(false);
        });
    UpdateUI();
}

void TopBar::UpdateUI() {
    WebApiConnection* web = mLobbyManager ? mLobbyManager->GetWebConnection() : nullptr;
    const QuendraService::UserData* user = web && web->PlayerData ? web->PlayerData->UserData.get() : nullptr;
    std::string name = Localization::Localize("ID_Player");
    if (user) name = user->DisplayName.empty() ? user->Name : user->DisplayName;
    if (UI::Text* t = NameText.Get()) t->SetText(name);
    if (UI::Text* t = ChipText.Get()) t->SetText(Grouped(user ? user->Chips : 0));
    if (UI::Text* t = GoldText.Get()) t->SetText(Grouped(user ? user->Gold : 0));
    if (UI::Text* t = TicketText.Get()) t->SetText(std::to_string(user ? user->GetUserTicketCount() : 0));
}

void TopBar::ShowHideTicketText(bool show) {
    if (show) UpdateUI();
    mIsTicketActive = show;
    if (GameObject* tickets = TicketObject.Get()) tickets->SetActive(show);
}

void TopBar::ShowHideVideoRewardButton(bool isActive) {
    // The button takes the ticket counter's place; the counter does not come back when it goes.
    if (isActive && mIsTicketActive)
        if (GameObject* tickets = TicketObject.Get()) tickets->SetActive(false);
    SetActive(VideoRewardButton, isActive);
    if (UIAnimation* shine = VideoShineRotateAnimation.Get()) {
        if (isActive) shine->StartRotateAnimation();
        else shine->StopRotateAnimation();
    }
}

void TopBar::HideVideoRewardButton() {
    if (IsVideoRewardButtonShown()) ShowHideVideoRewardButton(false);
}

bool TopBar::IsVideoRewardButtonShown() const {
    const KorvelButton* video = VideoRewardButton.Get();
    return video && video->GetGameObject()->ActiveSelf();
}

void TopBar::SetBackButtonVisibility(bool visible, bool offline) {
    SetActive(BackButton, visible);
    SetActive(ReconnectButton, !visible && offline);
}

} // namespace Quendra
