#pragma once
#include <string>

#include "frame/core/korvel_behaviour.h"
#include "platform/core/event.h"

namespace Quendra {

// Keeps the text on its object showing the current language's text of Key: set at once, and again on
// every language change, hidden panels included, so a switch of language reaches every label.
class LocalizeText : public KorvelBehaviour {
public:
    LocalizeText() = default;
    LocalizeText(const LocalizeText& other)
        : KorvelBehaviour(other), Key(other.Key), Suffix(other.Suffix), UpperCase(other.UpperCase) {}

    std::string Key;
    // Appended after the localized text (a "?" or ":").
    std::string Suffix;
    bool UpperCase = false;

    // Sets the key and shows its text.
    void SetKey(std::string key);
    // Writes the localized text into the object's text.
    void Refresh();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    EventToken mToken = 0;
};

} // namespace Quendra
