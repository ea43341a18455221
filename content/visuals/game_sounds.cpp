#include "content/visuals/game_sounds.h"

#include <algorithm>
#include <map>

#include "platform/core/console.h"
#include "platform/core/file_bytes.h"
#include "src/web/web_api_connection.h"

namespace Quendra {

const std::vector<std::string_view>& GameSounds::Names() {
    static const std::vector<std::string_view> names = {
        // The table's effects.
        "BallHitBall", "BallPocketed", "CueHit", "CushionHit", "ClothPocketed",
        // The interface sounds, in SoundType order.
        "Info", "ButtonClick", "Duel", "MenuClick", "LuckySpinSpinning", "LuckySpinStop", "GetReady", "Friend",
        "IngameMatchNotif", "IngameOtherNotif", "Disconnect", "TurnPass", "LevelUp", "Trophy", "Win", "Lose",
        "ChallengeWelcome", "ChallengeStepSuccess", "YouAreBreaking", "WhatAShot", "YouWonMatch", "YouWonChampionship",
        "MouseOver",
        // The turn timer's warning tick and run-out buzz.
        "TurnWarning", "TimeRunOut",
        // The energy blade.
        "LaserCuePStart", "LaserCuePStop", "LaserCuePHum", "LaserCuePSwing1", "LaserCuePSwing2", "LaserCuePHit1",
        "LaserCuePHit2",
        // The lobby's background loop.
        "LobbyMusic"};
    return names;
}

std::string GameSounds::Folder() { return WebApiConnection::ResourcesFolder() + "/Sounds"; }

AudioClipPtr GameSounds::Get(std::string_view name) {
    if (std::find(Names().begin(), Names().end(), name) == Names().end()) return nullptr;
    const std::string path = Folder() + "/" + std::string(name) + ".wav";
    // Keyed by path, so a failed file is reported once and a changed folder is read afresh.
    static std::map<std::string, AudioClipPtr, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    AudioClipPtr clip;
    const auto bytes = FileBytes::Read(path);
    if (!bytes) {
        Console::Error("Sound " + std::string(name) + ": " + bytes.Error() + "; it stays silent");
    } else {
        auto loaded = AudioClip::FromWavBytes(std::string(name), bytes.Value());
        if (loaded) clip = loaded.Value();
        else Console::Error("Sound " + std::string(name) + ": " + loaded.Error() + " (" + path + "); it stays silent");
    }
    return cache.emplace(path, clip).first->second;
}

} // namespace Quendra
