#pragma once
// The texts a language switch leaves in English: every text of the loaded scenes (shown or not) that
// shows an English text of the language file (one that only one key has) and, after `switchLanguage`,
// does not show that key's text of the new language. Named "parent/text (key)".
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>
#include "frame/loading/loading_manager.h"
#include "frame/localization/localization.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/ui/text.h"

namespace Quendra {

inline std::vector<std::string> StaleCaptions(const std::function<void()>& switchLanguage,
                                              const std::function<bool(UI::Text*)>& skip = {}) {
    std::ifstream file(std::string(QUENDRA_SOURCE_DIR) + "/content/languages/English.txt");
    std::stringstream english;
    english << file.rdbuf();
    std::map<std::string, std::vector<std::string>> keysOf;
    for (const auto& [key, text] : LoadingManager::ReadLanguageFile(english.str())) keysOf[text].push_back(key);
    std::vector<std::pair<UI::Text*, std::string>> captions;
    for (UI::Text* text : Object::FindObjectsOfType<UI::Text>(true)) {
        if (skip && skip(text)) continue;
        const auto found = keysOf.find(text->GetText());
        if (found != keysOf.end() && found->second.size() == 1 && text->GetText().size() > 2)
            captions.emplace_back(text, found->second.front());
    }
    switchLanguage();
    std::vector<std::string> stale;
    for (const auto& [text, key] : captions)
        if (const std::string now = Localization::Localize(key); now != text->GetText() && now != key)
            stale.push_back(text->GetTransform()->Parent()->Name() + "/" + text->Name() + " (" + key + ")");
    if (captions.size() < 10) stale.push_back("only " + std::to_string(captions.size()) + " captions found");
    return stale;
}

inline std::string Lines(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

} // namespace Quendra
