#pragma once
// The label checks shared by the lobby's and the match's layout tests: labels that run over their rectangle
// and upper-cased labels that kept a small accented letter.
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/font.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace Quendra::LabelFit {

inline std::string PathOf(const GameObject* object) {
    std::string path = object->Name();
    for (Transform* parent = object->GetTransform()->Parent(); parent; parent = parent->Parent())
        path = parent->GetGameObject()->Name() + "/" + path;
    return path;
}

// The labels on screen that are wider than their rectangle, or, for a wrapping one, taller; as "path: text".
inline std::vector<std::string> Overflowing(const std::vector<UI::Text*>& texts) {
    std::vector<std::string> found;
    for (const UI::Text* text : texts) {
        if (text->GetText().empty()) continue;
        const Rect rect = text->GetRectTransform()->GetRect();
        // A wrapping label is cut when its lines are taller than the rectangle, any other one runs over
        // its sides; half a unit of slack for the rounding of the glyph metrics.
        const bool wraps = text->GetHorizontalOverflow() == UI::Text::HorizontalOverflow::Wrap;
        const float needed = wraps ? text->PreferredHeight() : text->PreferredWidth();
        const float room = wraps ? rect.height : rect.width;
        if (needed > room + 0.5f)
            found.push_back(PathOf(text->GetGameObject()) + ": \"" + text->GetText() + "\" " +
                            (wraps ? "height " : "width ") + std::to_string(needed) + " > " + std::to_string(room));
    }
    return found;
}

// The upper-cased labels (capitals and no small ASCII letter) that kept a small accented letter.
inline std::vector<std::string> HalfUpperCased(const std::vector<UI::Text*>& texts) {
    static const std::u32string small = U"àáâãäåçèéêëìíîïñòóôõöùúûüÿăąćęğıłńśşșţțźżœæø";
    std::vector<std::string> found;
    for (const UI::Text* text : texts) {
        int capitals = 0;
        bool smallAscii = false, smallAccented = false;
        for (char32_t c : Font::DecodeUtf8(text->GetText())) {
            capitals += c >= U'A' && c <= U'Z';
            smallAscii |= c >= U'a' && c <= U'z';
            smallAccented |= small.find(c) != std::u32string::npos;
        }
        if (capitals >= 2 && !smallAscii && smallAccented)
            found.push_back(PathOf(text->GetGameObject()) + ": \"" + text->GetText() + "\" is half upper-cased");
    }
    return found;
}

// Both checks, each finding as a line of its own.
inline std::string Faults(const std::vector<UI::Text*>& texts) {
    std::string listed;
    for (const std::string& line : Overflowing(texts)) listed += line + "\n";
    for (const std::string& line : HalfUpperCased(texts)) listed += line + "\n";
    return listed;
}

} // namespace Quendra::LabelFit
