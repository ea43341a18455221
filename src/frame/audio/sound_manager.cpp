/*
 * Plays interface sounds through the audio source of its own object and keeps that source's mute
 * state in step with the settings' sound-effect switch. Initialize binds the player to one
 * settings manager, and the token of that subscription is held until Unsubscribe gives it back, on
 * a new Initialize or on destruction.
 */
#include "frame/audio/sound_manager.h"

#include "frame/audio/interface_sounds.h"
#include "frame/settings/settings_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"

namespace Quendra {

void SoundManager::Awake() { Object::DontDestroyOnLoad(GetGameObject()); }

void SoundManager::OnDestroy() { Unsubscribe(); }

void SoundManager::Unsubscribe() {
    // Token 0 means "not subscribed". When the settings manager is already gone there is nothing
    // to remove from, and only the token is reset.
    if (SettingsManager* settings = mSettingsManager.Get(); settings && mSoundChangedToken != 0)
        settings->SoundChanged.Remove(mSoundChangedToken);
    mSoundChangedToken = 0;
}

void SoundManager::Initialize(SettingsManager* settingsManager) {
    // Must come before mSettingsManager is replaced: the old token belongs to the manager still
    // held there.
    Unsubscribe();
    mSettingsManager = Ref<SettingsManager>(settingsManager);
    if (settingsManager) {
        mSoundChangedToken =
            settingsManager->SoundChanged.Add(this, [this](bool isActive) { MSettingsManager_SoundChanged(isActive); });
        if (!settingsManager->IsSfxActive())
            if (AudioSource* source = audio()) source->SetMute(true);
    }
    InterfaceSounds::ApplyOverrides(Sounds, ZuhmelSoundsOverride);
}

void SoundManager::MSettingsManager_SoundChanged(bool isActive) {
    if (AudioSource* source = audio()) source->SetMute(!isActive);
}

void SoundManager::PlaySound(SoundType soundType, bool normalSoundVolume) {
    InterfaceSounds::Play(Sounds, audio(), soundType, normalSoundVolume);
}

} // namespace Quendra
