/*
 * Starts the lobby music shortly after the object starts and keeps its volume in step with the
 * stored setting. Setting changes act on the audio source at once, while silencing runs as a
 * coroutine over several frames; both write the same volume, so the last write wins.
 */
#include "lobby/lobby_background_music.h"

#include <algorithm>

#include "frame/settings/settings_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/storage/settings_store.h"

namespace Quendra {

float LobbyBackgroundMusic::MusicVolume() {
    // A stored value outside the range is pulled in, so 1.7 plays as 1.
    return std::clamp(SettingsStore::Shared().GetFloat(MusicVolumeKey, 1.0f), 0.0f, 1.0f);
}

void LobbyBackgroundMusic::Start() { StartCoroutine(StartPlaying()); }

Routine LobbyBackgroundMusic::StartPlaying() {
    co_await Wait::Seconds(0.1f);
    if (AudioSource* source = audio()) source->Play();
}

void LobbyBackgroundMusic::Initialize(SettingsManager* settingManager) {
    // Leaving the former manager first keeps a second Initialize from adding the handler twice.
    if (SettingsManager* previous = mSettingManager.Get()) previous->MusicValueChanged.RemoveAllOf(this);
    mSettingManager = Ref<SettingsManager>(settingManager);
    if (settingManager)
        settingManager->MusicValueChanged.Add(this, &LobbyBackgroundMusic::MSettingManager_MusicValueChanged);
    if (AudioSource* source = audio()) source->SetVolume(MusicVolume());
}

void LobbyBackgroundMusic::OnDestroy() {
    if (SettingsManager* settings = mSettingManager.Get()) settings->MusicValueChanged.RemoveAllOf(this);
}

void LobbyBackgroundMusic::MSettingManager_MusicValueChanged(float value) {
    AudioSource* source = audio();
    if (!source) return;
    if (!source->IsPlaying()) source->Play();
    source->SetVolume(std::clamp(value, 0.0f, 1.0f));
}

bool LobbyBackgroundMusic::IsBackgroundMusicOnSilence() const { return !(MusicVolume() > 0.0f); }

void LobbyBackgroundMusic::SetSilence(bool silence) {
    // Two fades at once would write the volume in turn, so the running one stops first and the new
    // one starts from the volume reached.
    if (mFade.IsRunning()) StopCoroutine(mFade);
    if (GetGameObject()->ActiveInHierarchy())
        mFade = StartCoroutine(SetSilenceFluently(silence ? 0.0f : MusicVolume()));
}

Routine LobbyBackgroundMusic::SetSilenceFluently(float targetVolume) {
    AudioSource* source = audio();
    if (!source) co_return;
    // 0/20 .. 19/20 of the way on twenty frames, the exact target on the twenty-first.
    const float from = source->Volume();
    for (int frame = 0; frame < SET_SILENCE_FRAME_COUNT; ++frame) {
        // From 1 to 0 this sets 1.0, 0.95 and so on down to 0.05.
        source->SetVolume(from + (targetVolume - from) * static_cast<float>(frame) / SET_SILENCE_FRAME_COUNT);
        co_await Wait::NextFrame();
    }
    source->SetVolume(targetVolume);
}

} // namespace Quendra
