#include "content/languages/built_in_languages.h"

#include "frame/settings/settings_manager.h"

namespace Quendra {

void BuiltInLanguages::Install(std::string_view language) {
    Localization::SetLanguages(Files());
    if (!Localization::CurrentLanguage().empty()) return;
    Localization::SetCurrentLanguage(
        // On a first start the desktop's language shows at once; the web client stores it (see its Initialize).
        language.empty() ? SettingsManager::LanguageName(SettingsManager::FirstLanguageSetting()) : language);
}

} // namespace Quendra
