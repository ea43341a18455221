#pragma once
#include <array>
#include "platform/json/json_enum_entry.h"

namespace Quendra {

// The interface sound ids, an index into a sound player's clip table.
enum class SoundType : int {
    Info = 0,
    ButtonClick = 1,
    Duel = 2,
    MenuClick = 3,
    LuckySpinSpinning = 4,
    LuckySpinStop = 5,
    GetReady = 6,
    Friend = 7,
    IngameMatchNotif = 8,
    IngameOtherNotif = 9,
    Disconnect = 10,
    TurnPass = 11,
    LevelUp = 12,
    Trophy = 13,
    Win = 14,
    Lose = 15,
    ChallengeWelcome = 16,
    ChallengeStepSuccess = 17,
    YouAreBreaking = 18,
    WhatAShot = 19,
    YouWonMatch = 20,
    YouWonChampionship = 21,
    MouseOver = 22,
};

// The number of interface sound ids: the size of a sound player's clip table.
inline constexpr int SoundTypeMax = 23;

// The members by name: sound clips are named after them.
constexpr auto JsonEnumEntries(SoundType) {
    return std::to_array<JsonEnumEntry<SoundType>>({
        {SoundType::Info, "Info"},
        {SoundType::ButtonClick, "ButtonClick"},
        {SoundType::Duel, "Duel"},
        {SoundType::MenuClick, "MenuClick"},
        {SoundType::LuckySpinSpinning, "LuckySpinSpinning"},
        {SoundType::LuckySpinStop, "LuckySpinStop"},
        {SoundType::GetReady, "GetReady"},
        {SoundType::Friend, "Friend"},
        {SoundType::IngameMatchNotif, "IngameMatchNotif"},
        {SoundType::IngameOtherNotif, "IngameOtherNotif"},
        {SoundType::Disconnect, "Disconnect"},
        {SoundType::TurnPass, "TurnPass"},
        {SoundType::LevelUp, "LevelUp"},
        {SoundType::Trophy, "Trophy"},
        {SoundType::Win, "Win"},
        {SoundType::Lose, "Lose"},
        {SoundType::ChallengeWelcome, "ChallengeWelcome"},
        {SoundType::ChallengeStepSuccess, "ChallengeStepSuccess"},
        {SoundType::YouAreBreaking, "YouAreBreaking"},
        {SoundType::WhatAShot, "WhatAShot"},
        {SoundType::YouWonMatch, "YouWonMatch"},
        {SoundType::YouWonChampionship, "YouWonChampionship"},
        {SoundType::MouseOver, "MouseOver"},
    });
}

} // namespace Quendra
