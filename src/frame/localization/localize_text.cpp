/*
 * Shows the localized text of a key plus a suffix, optionally in ASCII capitals. SetKey, OnEnable
 * and the language-change event all lead to Refresh; Awake subscribes to that event and OnDestroy
 * unsubscribes.
 */
#include "frame/localization/localize_text.h"

#include <cctype>

#include "frame/localization/localization.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"

namespace Quendra {

void LocalizeText::SetKey(std::string key) {
    Key = std::move(key);
    Refresh();
}

void LocalizeText::Refresh() {
    UI::Text* text = GetGameObject()->GetComponent<UI::Text>();
    // With an empty key the field keeps whatever text it already shows.
    if (!text || Key.empty()) return;
    // Joined before the upper-casing, so ASCII letters in Suffix are capitalised too.
    std::string value = Localization::Localize(Key) + Suffix;
    // Only ASCII letters change case: the other scripts either have none or need a locale.
    if (UpperCase)
        for (char& c : value)
            if (static_cast<unsigned char>(c) < 0x80)
                c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    text->SetText(value);
}

void LocalizeText::Awake() {
    if (mToken == 0) mToken = Localization::OnLocalizeChanged().Add([this] { Refresh(); });
}

void LocalizeText::OnEnable() { Refresh(); }

void LocalizeText::OnDestroy() {
    Localization::OnLocalizeChanged().Remove(mToken);
    mToken = 0;
}

} // namespace Quendra
