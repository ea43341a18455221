#pragma once
#include <string>
#include <string_view>

#include "frame/core/korvel_behaviour.h"
#include "frame/localization/culture_info.h"
#include "frame/localization/gui_localize_case_type.h"
#include "platform/core/event.h"

namespace Quendra {

namespace UI {
class Text;
}

// Keeps the text field on its object showing the current language's text of its key: applied when it
// starts, again whenever it is enabled after that (so panels hidden during a switch are current when
// they reappear) and on every language change.
class GuiLocalize : public KorvelBehaviour {
public:
    using CaseType = GuiLocalizeCaseType;

    GuiLocalize() = default;
    GuiLocalize(const GuiLocalize& other)
        : KorvelBehaviour(other),
          Key(other.Key),
          ZuhmelKey(other.ZuhmelKey),
          Format(other.Format),
          LocaleCase(other.LocaleCase) {}

    std::string Key;
    // Used instead of Key when not empty.
    std::string ZuhmelKey;
    // When not empty the localized text is a pattern and this is its {0}.
    std::string Format;
    CaseType LocaleCase = CaseType::None;

    // Sets the key and applies it at once.
    void SetKey(std::string key);
    // Binds a text to a key, so it follows every later language switch (one binding per text).
    static void Bind(UI::Text* text, std::string key);
    // Writes the localized, cased and formatted text into the object's text field.
    void Localize();
    // The language-change receiver.
    void OnLocalize();
    // The language last applied.
    const std::string& AppliedLanguage() const { return mLanguage; }

    // The text cased by the current language's culture.
    static std::string ProcessCaseType(std::string_view value, CaseType caseType);
    // The culture of a language name; a name that is no language logs the error and gives the invariant one.
    static CultureInfo GetCultureInfo(std::string_view language);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    EventToken mToken = 0;
    bool mStarted = false;
    std::string mLanguage;
};

} // namespace Quendra
