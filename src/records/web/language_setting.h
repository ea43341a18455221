#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The interface language.
#define QUENDRA_LANGUAGE_SETTING_MEMBERS(X) \
    X(English, 0)                           \
    X(Turkish, 1)                           \
    X(Portuguese, 2)                        \
    X(Spanish, 3)                           \
    X(Thai, 4)                              \
    X(Korean, 5)                            \
    X(German, 6)                            \
    X(French, 7)                            \
    X(Romanian, 8)                          \
    X(Indonesian, 9)                        \
    X(Dutch, 10)                            \
    X(Polish, 11)                           \
    X(Italian, 12)                          \
    X(LanguageSettingMax, 13)
enum class LanguageSetting : std::uint8_t { QUENDRA_LANGUAGE_SETTING_MEMBERS(QUENDRA_ENUM_MEMBER) };

// The members of LanguageSetting by name, for range checks and name-keyed JSON maps.
QUENDRA_ENUM_ENTRIES(LanguageSetting, QUENDRA_LANGUAGE_SETTING_MEMBERS)
#undef QUENDRA_LANGUAGE_SETTING_MEMBERS

} // namespace QuendraService
