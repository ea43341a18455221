#pragma once
#include <map>
#include <string>
#include <string_view>
#include "platform/core/event.h"

namespace Quendra {

// The single language dictionary of the game. Player-facing texts are keys beginning "ID_"; a key
// that is missing shows itself. Main thread only.
class Localization {
public:
    // The text under key + " Mobile" when there is one, else the text under the key, else the key.
    static std::string Localize(std::string_view key);
    // Replaces the dictionary and raises OnLocalizeChanged.
    static void SetDictionary(std::map<std::string, std::string, std::less<>> entries);
    static void SetEntry(std::string key, std::string text);
    // The language-change notice; the match clears its subscribers when it loads its room.
    static Event<>& OnLocalizeChanged();
    // "{0}", "{1}" ... of a localized pattern replaced by the arguments, as the texts are written.
    static std::string Format(std::string_view pattern, std::initializer_list<std::string_view> arguments);
};

} // namespace Quendra
