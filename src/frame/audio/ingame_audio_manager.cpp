/*
 * Indexes the effect clips by name on waking and keeps a registry of audio sources that lookups
 * and muting walk. Registered sources are held through Ref, so one that is gone reads as null and
 * is skipped while its entry stays in the list. Interface sounds go to InterfaceSounds with the
 * latest registered UI source.
 */
#include "frame/audio/ingame_audio_manager.h"

#include <string>
#include "frame/audio/interface_sounds.h"
#include "frame/log/logger.h"
#include "platform/audio/audio_source.h"
#include "platform/engine/game_object.h"

namespace Quendra {

using Constants::LogLevel;

void IngameAudioManager::Awake() {
    mClipMap.clear();
    for (const AudioClipPtr& clip : Clips) {
        if (!clip) continue;
        // A clip whose name matches no effect is ignored, and of two clips with the same name the
        // first in Clips wins.
        if (const auto type = EnumFromName<SfxType>(clip->Name()); type && !mClipMap.count(*type))
            mClipMap[*type] = clip;
    }
    // Changes Sounds in place, so PlaySound needs no knowledge of overrides. The source registry
    // is left alone here, which keeps sources registered before waking.
    InterfaceSounds::ApplyOverrides(Sounds, ZuhmelSoundsOverride);
}

void IngameAudioManager::PlaySound(SoundType soundType, bool normalSoundVolume) {
    InterfaceSounds::Play(Sounds, mUISource.Get(), soundType, normalSoundVolume);
}

AudioClipPtr IngameAudioManager::GetClip(SfxType sfxType) const {
    if (const auto it = mClipMap.find(sfxType); it != mClipMap.end()) return it->second;
    Logger::LogError("AudioClip doesn't exist: " + std::string(EnumName(sfxType)), LogLevel::Debug_5);
    return nullptr;
}

void IngameAudioManager::RegisterAudioSource(AudioSourceType audioSourceType, AudioSource* audioSource) {
    if (!audioSource) {
        Logger::LogError("AudioSource can't be null", LogLevel::Always);
        return;
    }
    // The id is compared across all kinds: a source registered as Sfx and then as UI stays Sfx and
    // does not become the interface source.
    if (AudioSourceExist(audioSource->GetInstanceID())) {
        const GameObject* owner = audioSource->GetGameObject();
        Logger::LogWarning("AudioSource already exist! : " + (owner ? owner->Name() : audioSource->Name()),
                           LogLevel::Always);
        return;
    }
    mAudioSources.emplace_back(audioSourceType, Ref<AudioSource>(audioSource));
    if (audioSourceType == AudioSourceType::UI) mUISource = Ref<AudioSource>(audioSource);
}

AudioSource* IngameAudioManager::UISource() const { return mUISource.Get(); }

bool IngameAudioManager::AudioSourceExist(int instanceID) const {
    for (const auto& [type, source] : mAudioSources)
        if (const AudioSource* s = source.Get(); s && s->GetInstanceID() == instanceID) return true;
    return false;
}

std::vector<AudioSource*> IngameAudioManager::GetAudioSources(AudioSourceType audioSourceType) const {
    std::vector<AudioSource*> sources;
    for (const auto& [type, source] : mAudioSources)
        if (AudioSource* s = source.Get(); s && type == audioSourceType) sources.push_back(s);
    return sources;
}

// Reaches just the sources registered at the time of the call; one added later keeps its own mute
// state.
void IngameAudioManager::SetMute(AudioSourceType audioSourceType, bool isMute) {
    for (AudioSource* source : GetAudioSources(audioSourceType)) source->SetMute(isMute);
}

} // namespace Quendra
