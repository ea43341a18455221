/*
 * Fills a text field from a key: the key is looked up in Localization, the result is cased by the
 * current language's culture and then formatted, and the outcome is written to the Text on the
 * same object. Awake subscribes to the language-change event, and Start, OnEnable, SetKey and that
 * event all end in Localize. OnDestroy drops the subscription.
 */
#include "frame/localization/gui_localize.h"

#include "frame/localization/localization.h"
#include "frame/log/logger.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "records/web/language_setting.h"

namespace Quendra {

void GuiLocalize::Bind(UI::Text* text, std::string key) {
    if (!text) return;
    // Reuses a component already on the object, so a second Bind replaces the key instead of
    // adding a rival writer.
    GuiLocalize* bound = text->GetGameObject()->GetComponent<GuiLocalize>();
    if (!bound) bound = text->GetGameObject()->AddComponent<GuiLocalize>();
    bound->SetKey(std::move(key));
}

void GuiLocalize::SetKey(std::string key) {
    Key = std::move(key);
    Localize();
}

void GuiLocalize::Localize() {
    const std::string& key = ZuhmelKey.empty() ? Key : ZuhmelKey;
    std::string value = key.empty() ? std::string() : Localization::Get(key);
    value = ProcessCaseType(value, LocaleCase);
    // Formatting follows casing, so the argument keeps its own letters: the pattern "Level {0}"
    // with AllUpper and Format "x" gives "LEVEL x".
    if (!Format.empty()) value = Localization::Format(value, {Format});
    if (UI::Text* text = GetGameObject()->GetComponent<UI::Text>()) text->SetText(value);
    mLanguage = Localization::CurrentLanguage();
}

void GuiLocalize::OnLocalize() { Localize(); }

std::string GuiLocalize::ProcessCaseType(std::string_view value, CaseType caseType) {
    if (caseType == CaseType::None) return std::string(value);
    const CultureInfo culture = GetCultureInfo(Localization::CurrentLanguage());
    switch (caseType) {
    case CaseType::TitleCase: return culture.ToTitleFirst(value);
    case CaseType::AllUpper: return culture.ToUpper(value);
    case CaseType::AllLower: return culture.ToLower(value);
    case CaseType::None: break;
    }
    return std::string(value);
}

CultureInfo GuiLocalize::GetCultureInfo(std::string_view language) {
    const auto setting = EnumFromName<QuendraService::LanguageSetting>(language);
    if (!setting || *setting == QuendraService::LanguageSetting::LanguageSettingMax) {
        Logger::LogError("CultureInfo Exception: no language named \"" + std::string(language) + "\"",
                         Logger::LogLevel::Always);
        return CultureInfo::Invariant();
    }
    return CultureInfo::ForLanguage(*setting);
}

void GuiLocalize::Awake() {
    // A zero token means not subscribed, so a repeat call adds no second receiver.
    if (mToken == 0) mToken = Localization::OnLocalizeChanged().Add(this, [this] { OnLocalize(); });
}

void GuiLocalize::Start() {
    mStarted = true;
    Localize();
}

void GuiLocalize::OnEnable() {
    // Before Start has run this does nothing; Start makes the first pass itself.
    if (mStarted) Localize();
}

void GuiLocalize::OnDestroy() {
    Localization::OnLocalizeChanged().Remove(mToken);
    mToken = 0;
}

} // namespace Quendra
