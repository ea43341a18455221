#pragma once

namespace Quendra {

class SettingsManager;
class SettingsPanel;
namespace UI {
class RectTransform;
}

// Builds the settings page (its two tabs, every row, and the language list over it) under a parent.
// The lobby shows it below its top bar; the match shows it over its interface.
struct SettingsPanelBuilder {
    static SettingsPanel* Build(UI::RectTransform* parent, SettingsManager* settings, bool fullScreen);
    // The page over the match's interface: its close button hides it, and hiding ends with it switched off.
    static SettingsPanel* BuildForMatch(UI::RectTransform* parent, SettingsManager* settings);
    // The kept-across-loads "SettingsManager", made when the start-up has not made it.
    static SettingsManager* SharedSettings();
};

} // namespace Quendra
