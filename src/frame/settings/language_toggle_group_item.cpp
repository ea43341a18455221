#include "frame/settings/language_toggle_group_item.h"

#include "frame/localization/localization.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/settings/language_dropdown.h"
#include "frame/settings/settings_manager.h"
#include "platform/engine/object_remap.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"

namespace Quendra {

void LanguageToggleGroupItem::Init(int id, UI::ToggleGroup* group, ILobbyPanelHost* lobbyManager) {
    LanguageId = id;
    mLobbyManager = lobbyManager;
    UI::Toggle* toggle = Toggle.Get();
    if (toggle) {
        toggle->SetGroup(group);
        mToggleToken = toggle->OnValueChanged.Add(this, [this](bool isOn) { OnDropDownValueChanged(isOn); });
    }
    OnLocalizeChanged();
    mLocalizeToken = Localization::OnLocalizeChanged().Add(this, [this] { OnLocalizeChanged(); });
}

void LanguageToggleGroupItem::OnLocalizeChanged() {
    // Each language is named in its own words, so a player who cannot read the current one finds theirs.
    if (UI::Text* name = Name.Get()) {
        const std::string language = SettingsManager::LanguageName(LanguageId);
        name->SetText(Localization::GetIn(language, "ID_" + language));
    }
}

void LanguageToggleGroupItem::OnDropDownValueChanged(bool isOn) {
    if (mLobbyManager) mLobbyManager->PlaySound(SoundType::ButtonClick, true);
    if (isOn && DropDownLanguage) DropDownLanguage->OnLanguageIDChanged(LanguageId);
}

void LanguageToggleGroupItem::RemapReferences(const ObjectRemap& remap) {
    remap.Remap(Flag);
    remap.Remap(Name);
    remap.Remap(Toggle);
}

// Init may run while the list is hidden, so the entry can go without ever having woken (and without
// OnDestroy): the destructor lets go of the language event too.
LanguageToggleGroupItem::~LanguageToggleGroupItem() { StopListening(); }

void LanguageToggleGroupItem::OnDestroy() { StopListening(); }

void LanguageToggleGroupItem::StopListening() {
    if (mToggleToken != 0)
        if (UI::Toggle* toggle = Toggle.Get()) toggle->OnValueChanged.Remove(mToggleToken);
    if (mLocalizeToken != 0) Localization::OnLocalizeChanged().Remove(mLocalizeToken);
    mToggleToken = mLocalizeToken = 0;
}

} // namespace Quendra
