#pragma once
#include <functional>
#include <string>

namespace Quendra {

class LobbyManager;

// Texts and boxes the social screens share.
struct SocialTexts {
    // Upper case of a shown text in the current language, accented letters too.
    static std::string Upper(std::string text);
    // A message box with one blue button (text key `buttonKey`) that runs `action`.
    static void ShowOkBox(LobbyManager& lobby, const std::string& title, const std::string& text,
                          std::function<void()> action, const char* buttonKey = "ID_Ok");
    // The busy-friend box (with its sound): nothing is sent to a friend who cannot play now.
    static void ShowBusyBox(LobbyManager& lobby, std::function<void()> action);
};

} // namespace Quendra
