#pragma once
// The label checks shared by the lobby's and the match's layout tests: labels that run over their rectangle,
// labels whose texts run into each other and upper-cased labels that kept a small accented letter.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/panels/gui_panel.h"
#include "frame/panels/korvel_panel.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/render/font.h"
#include "platform/ui/canvas.h"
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

// Where a label's text is drawn, in canvas units: its rectangle narrowed to the text's own size and placed
// by the label's alignment.
inline Rect InkRect(const UI::Text* text) {
    const UI::RectTransform* rt = text->GetRectTransform();
    const Rect local = rt->GetRect();
    const Rect canvas = rt->CanvasRect();
    if (local.width <= 0 || local.height <= 0) return {};
    const float sx = canvas.width / local.width, sy = canvas.height / local.height;
    const float w = std::min(text->PreferredWidth(), local.width), h = std::min(text->PreferredHeight(), local.height);
    const int column = static_cast<int>(text->Alignment()) % 3, row = static_cast<int>(text->Alignment()) / 3;
    const float dx = (local.width - w) * 0.5f * static_cast<float>(column);
    // Rows run from the top (upper) down; the canvas's y grows upwards.
    const float dy = (local.height - h) * 0.5f * static_cast<float>(2 - row);
    return {canvas.x + dx * sx, canvas.y + dy * sy, w * sx, h * sy};
}

// What a label is drawn with: its canvas and its panel. A panel covers what lies under it, so only labels drawn
// with the same ones can run into each other.
inline std::pair<const void*, const void*> LayerOf(const UI::Text* text) {
    const void* panel = text->GetComponentInParent<GuiPanel>();
    if (!panel) panel = text->GetComponentInParent<KorvelPanel>();
    return {text->GetComponentInParent<UI::Canvas>(), panel};
}

// The pairs of labels on screen whose drawn texts run into each other, as "path: text" / "path: text"; a unit
// of slack for the glyphs' side bearings.
inline std::vector<std::string> Colliding(const std::vector<UI::Text*>& texts) {
    std::vector<std::pair<const UI::Text*, Rect>> shown;
    for (const UI::Text* text : texts)
        if (text->GetText().find_first_not_of(" \n") != std::string::npos && text->IsActiveAndEnabled() &&
            text->GetColor().a > 0.05f)
            shown.emplace_back(text, InkRect(text));
    std::vector<std::string> found;
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            if (LayerOf(shown[i].first) != LayerOf(shown[j].first)) continue;
            const Rect overlap = Rect::Intersect(shown[i].second, shown[j].second);
            if (overlap.width > 1.0f && overlap.height > 1.0f)
                found.push_back(PathOf(shown[i].first->GetGameObject()) + ": \"" + shown[i].first->GetText() +
                                "\" runs into " + PathOf(shown[j].first->GetGameObject()) + ": \"" +
                                shown[j].first->GetText() + "\"");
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
    for (const std::string& line : Colliding(texts)) listed += line + "\n";
    return listed;
}

} // namespace Quendra::LabelFit
