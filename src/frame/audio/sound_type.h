#pragma once
#include <array>
#include "platform/json/json_enum_entry.h"

namespace Quendra {

// The interface sound ids, an index into a sound player's clip table.
#define QUENDRA_SOUND_TYPE_MEMBERS(X) \
    X(Info, 0)                        \
    X(ButtonClick, 1)                 \
    X(Duel, 2)                        \
    X(MenuClick, 3)                   \
    X(LuckySpinSpinning, 4)           \
    X(LuckySpinStop, 5)               \
    X(GetReady, 6)                    \
    X(Friend, 7)                      \
    X(IngameMatchNotif, 8)            \
    X(IngameOtherNotif, 9)            \
    X(Disconnect, 10)                 \
    X(TurnPass, 11)                   \
    X(LevelUp, 12)                    \
    X(Trophy, 13)                     \
    X(Win, 14)                        \
    X(Lose, 15)                       \
    X(ChallengeWelcome, 16)           \
    X(ChallengeStepSuccess, 17)       \
    X(YouAreBreaking, 18)             \
    X(WhatAShot, 19)                  \
    X(YouWonMatch, 20)                \
    X(YouWonChampionship, 21)         \
    X(MouseOver, 22)
enum class SoundType : int { QUENDRA_SOUND_TYPE_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The number of interface sound ids: the size of a sound player's clip table.
inline constexpr int SoundTypeMax = 23;

// The members by name: sound clips are named after them.
QUENDRA_ENUM_ENTRIES(SoundType, QUENDRA_SOUND_TYPE_MEMBERS)
#undef QUENDRA_SOUND_TYPE_MEMBERS

} // namespace Quendra
