#include "match_interface/ingame_sound_buttons.h"

#include "frame/settings/settings_manager.h"
#include "match/v2_match_view.h"
#include "match_interface/ingame_button.h"
#include "match_interface/ingame_ui_manager.h"

namespace Quendra {

void IngameSoundButtons::Initialize() {
    for (IngameButton* button : {mHub.SoundOnButton.Get(), mHub.SoundOffButton.Get()})
        if (button)
            button->Initialize(
                &mHub, [this] { Toggle(); }, false);
    // The buttons show the stored effects switch; the match mutes the sources themselves when it applies
    // its settings two frames after the room loads.
    const V2MatchView* gm = mHub.GameManager.Get();
    if (const SettingsManager* settings = gm ? gm->Settings() : nullptr)
        SettingsManager::SoundMuted = !settings->IsSfxActive();
    Check();
}

void IngameSoundButtons::Toggle() {
    mHub.PlaySound(SoundType::ButtonClick, true);
    const V2MatchView* gm = mHub.GameManager.Get();
    if (SettingsManager* settings = gm ? gm->Settings() : nullptr) settings->ToggleMuteSound();
    else SettingsManager::SoundMuted = !SettingsManager::SoundMuted;
    Check();
}

void IngameSoundButtons::Check() {
    const bool muted = SettingsManager::SoundMuted;
    if (IngameButton* on = mHub.SoundOnButton.Get()) on->GetGameObject()->SetActive(!muted);
    if (IngameButton* off = mHub.SoundOffButton.Get()) off->GetGameObject()->SetActive(muted);
}

} // namespace Quendra
