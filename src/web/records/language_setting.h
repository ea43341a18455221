/*
 * Numbers the interface languages in one byte and pairs each value with its name for the JSON
 * code.
 */
#pragma once
#include "platform/json/json_enum_entry.h"

#include <array>
#include <cstdint>

namespace QuendraService {

// The interface language.
enum class LanguageSetting : std::uint8_t {
    // As the zero value, English is what a value-initialised setting holds, such as
    // LastLanguageSetting in LoginRequest.
    English = 0,
    Turkish = 1,
    Portuguese = 2,
    Spanish = 3,
    Thai = 4,
    Korean = 5,
    German = 6,
    French = 7,
    Romanian = 8,
    Indonesian = 9,
    Dutch = 10,
    Polish = 11,
    Italian = 12,
    // One past Italian (12), so it equals the number of languages; a new language takes 13 and
    // moves this up.
    LanguageSettingMax = 13,
};

// The members of LanguageSetting by name, for range checks and name-keyed JSON maps.
constexpr auto JsonEnumEntries(LanguageSetting) {
    // The array size comes from the rows, so an enumerator added without a row still compiles but
    // is absent here.
    return std::to_array<Quendra::JsonEnumEntry<LanguageSetting>>({
        {LanguageSetting::English, "English"},
        {LanguageSetting::Turkish, "Turkish"},
        {LanguageSetting::Portuguese, "Portuguese"},
        {LanguageSetting::Spanish, "Spanish"},
        {LanguageSetting::Thai, "Thai"},
        {LanguageSetting::Korean, "Korean"},
        {LanguageSetting::German, "German"},
        {LanguageSetting::French, "French"},
        {LanguageSetting::Romanian, "Romanian"},
        {LanguageSetting::Indonesian, "Indonesian"},
        {LanguageSetting::Dutch, "Dutch"},
        {LanguageSetting::Polish, "Polish"},
        {LanguageSetting::Italian, "Italian"},
        {LanguageSetting::LanguageSettingMax, "LanguageSettingMax"},
    });
}

} // namespace QuendraService
