#pragma once
#include <functional>
#include <vector>

#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class GameObject;
class ILobbyPanelHost;
class LanguageToggleGroupItem;
class LayoutGroupScroller;
namespace UI {
class RectTransform;
}
class SettingsManager;
namespace UI {
class Selectable;
class Toggle;
class ToggleGroup;
} // namespace UI

// The list of the thirteen languages that the settings page opens over itself. Choosing an entry
// switches the language at once, stores it, and tells the game server.
class LanguageDropdown : public KorvelBehaviour {
public:
    LanguageDropdown() = default;
    LanguageDropdown(const LanguageDropdown& other)
        : KorvelBehaviour(other),
          ToggleGroup(other.ToggleGroup),
          EntryTemplate(other.EntryTemplate),
          Content(other.Content),
          ScrollBar(other.ScrollBar),
          CloseButton(other.CloseButton),
          LanguageButton(other.LanguageButton),
          Settings(other.Settings) {}

    Ref<UI::ToggleGroup> ToggleGroup;
    // An inactive entry copied once per language.
    Ref<LanguageToggleGroupItem> EntryTemplate;
    Ref<UI::RectTransform> Content;
    Ref<LayoutGroupScroller> ScrollBar;
    Ref<UI::Selectable> CloseButton;
    // The settings page's language button, selected again when the list closes.
    Ref<UI::Selectable> LanguageButton;
    Ref<SettingsManager> Settings;
    // Sends the new language to the game server (the page wires it to the web client; empty offline).
    std::function<void(int languageSetting)> PostLanguage;
    // Run after a switch, with the new value (the page's language button follows it).
    std::function<void(int languageSetting)> LanguageChanged;

    // Builds one entry per language, the stored one switched on; once per page.
    void CreateItems(ILobbyPanelHost* lobbymanager);
    void OnLanguageIDChanged(int id);
    // Selects the entry that is on.
    void FocusOnSelected();
    void CloseDropdown();
    void OnToggleSelected(int id);
    bool IsOpen() const;
    const std::vector<Ref<UI::Toggle>>& Toggles() const { return mToggleList; }

private:
    std::vector<Ref<UI::Toggle>> mToggleList;
    ILobbyPanelHost* mLobbyManager = nullptr;
    int mID = -1;
};

} // namespace Quendra
