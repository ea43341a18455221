#include "frame/localization/localization.h"

namespace Quendra {

namespace {
std::map<std::string, std::string, std::less<>>& Dictionary() {
    static std::map<std::string, std::string, std::less<>> entries;
    return entries;
}
} // namespace

std::string Localization::Localize(std::string_view key) {
    auto& entries = Dictionary();
    std::string mobile(key);
    mobile += " Mobile";
    if (auto it = entries.find(mobile); it != entries.end()) return it->second;
    if (auto it = entries.find(key); it != entries.end()) return it->second;
    return std::string(key);
}

void Localization::SetDictionary(std::map<std::string, std::string, std::less<>> entries) {
    Dictionary() = std::move(entries);
    OnLocalizeChanged().Invoke();
}

void Localization::SetEntry(std::string key, std::string text) { Dictionary()[std::move(key)] = std::move(text); }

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
                    if (c < '0' || c > '9') { numeric = false; break; }
                    index = index * 10 + static_cast<std::size_t>(c - '0');
                }
                if (numeric && index < arguments.size()) {
                    out += *(arguments.begin() + index);
                    i = close;
                    continue;
                }
            }
        }
        out += pattern[i];
    }
    return out;
}

} // namespace Quendra
