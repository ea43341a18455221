/*
 * Wraps the lobby's message box for one-button messages; ShowBusyBox plays a sound and then goes
 * through ShowOkBox with fixed texts.
 */
#include "social/social_texts.h"

#include "frame/localization/localization.h"
#include "frame/panels/message_box_panel.h"
#include "lobby/lobby_manager.h"

namespace Quendra {

std::string SocialTexts::Upper(std::string text) { return Localization::ToUpper(text); }

void SocialTexts::ShowOkBox(LobbyManager& lobby, const std::string& title, const std::string& text,
                            std::function<void()> action, const char* buttonKey) {
    Quendra::MessageBoxPanel* box = lobby.MessageBoxPanel.Get();
    // Without a message box nothing is shown and `action` is dropped without running, so a caller
    // cannot count on it to continue a flow.
    if (!box) return;
    std::vector<MessageBoxButtonData> buttons;
    buttons.emplace_back(lobby.Localize(buttonKey), nullptr, std::move(action), ButtonType::Blue);
    box->ShowMessageBox(title, text, buttons);
}

void SocialTexts::ShowBusyBox(LobbyManager& lobby, std::function<void()> action) {
    lobby.PlaySound(SoundType::Info, true);
    ShowOkBox(lobby, Upper(lobby.Localize("ID_YourFriendIsBusyTitle")),
              lobby.Localize("ID_YourFriendIsBusyDescription"), std::move(action), "ID_ContinueNoQuestionMark");
}

} // namespace Quendra
