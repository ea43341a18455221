/*
 * Holds the loaded language as one map from key to text and answers lookups from it. SetLanguages
 * supplies the raw files, SetCurrentLanguage picks one by name, and Load decodes it, fills gaps
 * from English and swaps it in before raising the change event. The map, the file list and the
 * language name are process-wide statics without a lock. Casing is handed to GuiLocalize, which in
 * turn asks for CurrentLanguage.
 */
#include "frame/localization/localization.h"

#include <iterator>

#include "frame/localization/byte_reader.h"
#include "frame/localization/gui_localize.h"
#include "records/web/language_setting.h"
#include "frame/log/logger.h"

namespace Quendra {

namespace {
constexpr std::string_view kFallbackLanguage = "English";
// The transparent std::less<> lets find take a string_view without building a std::string first.
std::map<std::string, std::string, std::less<>>& Dictionary() {
    static std::map<std::string, std::string, std::less<>> entries;
    return entries;
}
std::vector<Localization::LanguageFile>& Languages() {
    static std::vector<Localization::LanguageFile> files;
    return files;
}
std::string& LoadedLanguage() {
    static std::string name;
    return name;
}
} // namespace

std::string Localization::Localize(std::string_view key) {
    const auto first = key.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return Get({});
    const auto last = key.find_last_not_of(" \t\r\n");
    // For " ID_OK\n" first is 1 and last is 5, so substr(1, 5) yields "ID_OK".
    return Get(key.substr(first, last - first + 1));
}

std::string Localization::Localize(std::string_view key, GuiLocalizeCaseType caseType) {
    return GuiLocalize::ProcessCaseType(Localize(key), caseType);
}

std::string Localization::ToUpper(std::string_view text) {
    return GuiLocalize::ProcessCaseType(text, GuiLocalizeCaseType::AllUpper);
}

std::string Localization::GetCountryCodeFromLanguage(std::string_view language) {
    // Indexed by the numeric value of LanguageSetting, so the order must match the enum; a value
    // past the thirteen codes falls back to "en-US".
    static constexpr const char* kCodes[] = {"en-US", "tr-TR", "pt-PT", "es-ES", "th-TH", "ko-KR", "de-DE",
                                             "fr-FR", "ro-RO", "id-ID", "nl-NL", "pl-PL", "it-IT"};
    const auto setting = EnumFromName<QuendraService::LanguageSetting>(language);
    const auto index = setting ? static_cast<std::size_t>(*setting) : std::size(kCodes);
    return index < std::size(kCodes) ? kCodes[index] : "en-US";
}

void Localization::SetLanguages(std::vector<LanguageFile> languages) { Languages() = std::move(languages); }

const std::string& Localization::CurrentLanguage() { return LoadedLanguage(); }

void Localization::SetCurrentLanguage(std::string_view name) {
    if (name == LoadedLanguage()) return;
    if (!name.empty())
        for (const LanguageFile& file : Languages())
            if (file.Name == name && !file.Bytes.empty()) {
                // The name differs from the loaded one here, so Load reads the file without being
                // forced.
                Load(file, false);
                return;
            }
    Dictionary().clear();
    Logger::LogWarning("Language not found: " + std::string(name), Logger::LogLevel::Debug_5);
}

void Localization::Load(const LanguageFile& file, bool force) {
    if (force || file.Name != LoadedLanguage()) {
        auto entries = ByteReader(file.Bytes).ReadDictionary();
        // Keys a translation lacks show the English text rather than the bare key.
        if (file.Name != kFallbackLanguage)
            for (const LanguageFile& fallback : Languages())
                if (fallback.Name == kFallbackLanguage) {
                    std::size_t missing = 0;
                    // emplace leaves an existing key alone, so a translation wins over English and
                    // only real gaps are counted.
                    for (auto& [key, text] : ByteReader(fallback.Bytes).ReadDictionary())
                        if (entries.emplace(key, std::move(text)).second) ++missing;
                    if (missing > 0)
                        Logger::LogWarning("Language " + file.Name + ": " + std::to_string(missing) +
                                           " keys shown in English");
                    break;
                }
        // Both the map and the name are set before the event is raised, because receivers read
        // them at once to redraw.
        Dictionary() = std::move(entries);
        LoadedLanguage() = file.Name;
    }
    // Raised even when the file was already loaded and not read again.
    OnLocalizeChanged().Invoke();
}

namespace {
const std::string* Find(const std::map<std::string, std::string, std::less<>>& entries, std::string_view key) {
    std::string mobile(key);
    mobile += " Mobile";
    // For "ID_PLAY" the entry "ID_PLAY Mobile" wins if present. The returned pointer refers into
    // the map and lasts only as long as that entry does.
    if (auto it = entries.find(mobile); it != entries.end()) return &it->second;
    if (auto it = entries.find(key); it != entries.end()) return &it->second;
    return nullptr;
}
} // namespace

std::string Localization::Get(std::string_view key) {
    const std::string* text = Find(Dictionary(), key);
    return text ? *text : std::string(key);
}

std::string Localization::GetIn(std::string_view language, std::string_view key) {
    if (language == LoadedLanguage()) return Get(key);
    for (const LanguageFile& file : Languages())
        if (file.Name == language) {
            // Decodes the whole file on each call and leaves the loaded dictionary untouched. Gaps
            // are not filled from English here; they go to Get below.
            const auto entries = ByteReader(file.Bytes).ReadDictionary();
            if (const std::string* text = Find(entries, key)) return *text;
            break;
        }
    return Get(key);
}

void Localization::SetDictionary(std::map<std::string, std::string, std::less<>> entries) {
    Dictionary() = std::move(entries);
    OnLocalizeChanged().Invoke();
}

// Overwrites an existing key and raises no event, so labels already shown keep their text until
// they next refresh.
void Localization::SetEntry(std::string key, std::string text) { Dictionary()[std::move(key)] = std::move(text); }

void Localization::Unload() {
    Dictionary().clear();
    LoadedLanguage().clear();
    OnLocalizeChanged().Invoke();
}

Event<>& Localization::OnLocalizeChanged() {
    static Event<> changed;
    return changed;
}

std::string Localization::Format(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '{') {
            const std::size_t close = pattern.find('}', i);
            if (close != std::string_view::npos && close > i + 1) {
                const std::string_view digits = pattern.substr(i + 1, close - i - 1);
                bool numeric = true;
                std::size_t index = 0;
                for (char c : digits) {
                    if (c < '0' || c > '9') {
                        numeric = false;
                        break;
                    }
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                // A number without an argument stays as written: with two arguments "{1}" is
                // replaced and "{2}" is copied.
                if (numeric && index < arguments.size()) {
                    out += *(arguments.begin() + index);
                    // Jumps to the closing brace, which the loop's ++i then steps past; inserted
                    // text is never scanned for placeholders.
                    i = close;
                    continue;
                }
            }
        }
        // Copies just this character, so in "{a{0}" the inner placeholder is still found.
        out += pattern[i];
    }
    return out;
}

} // namespace Quendra
